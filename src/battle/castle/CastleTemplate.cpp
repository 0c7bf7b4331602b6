/*
 * Puts one castle's template together from three JSON objects: one for what is particular to a
 * side, one for what the castles share, and one for the rampart.
 */
#include "battle/castle/CastleTemplate.h"

namespace Pellmark {

CastleTemplate CastleTemplate::Read(const Json& side, const Json& shared, const Json& rampart)
{
    CastleTemplate castle;
    side.Read("model", castle.model);
    side.Read("ruins", castle.ruins);
    side.Read("position", castle.position);
    side.Read("yaw", castle.yaw);
    side.Read("hpBarPosition", castle.hpBarPosition);

    shared.Read("ChineseFlags", castle.ChineseFlags);
    shared.Read("size", castle.size);
    shared.Read("hpBarSize", castle.hpBarSize);
    shared.Read("lsTargets", castle.lsTargets);
    shared.Read("isShortExplosion", castle.isShortExplosion);

    // Castle centres its row of turrets on this point and spreads it by this width.
    rampart.Read("cannonPoint", castle.cannonPoint);
    rampart.Read("cannonPosWidth", castle.cannonPosWidth);
    return castle;
}

} // namespace Pellmark
