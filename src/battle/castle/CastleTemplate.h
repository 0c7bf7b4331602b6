#pragma once

#include "engine/assets/Json.h"
#include "shell/core/Prelude.h"

#include <string>
#include <vector>

namespace Pellmark {

/// The build and the place of one side's castle. Points are local to it: the origin is the foot of its front wall.
struct CastleTemplate {
    /// `side` and `shared` are from data/maps.json, and `rampart` is the "castle" of data/places.json.
    static CastleTemplate Read(const Json& side, const Json& shared, const Json& rampart);

    std::string model;
    std::string ruins;
    Vec3 position{0};
    float yaw = 0;
    Vec3 hpBarPosition{0};

    std::string ChineseFlags;
    /// The box that shots hit, which stands behind the origin.
    Vec3 size{0};
    Vec2 hpBarSize{0};
    /// Where units walk to and aim.
    std::vector<Vec3> lsTargets;
    bool isShortExplosion = false;
    Vec3 cannonPoint{0};
    float cannonPosWidth = 0;
};

} // namespace Pellmark
