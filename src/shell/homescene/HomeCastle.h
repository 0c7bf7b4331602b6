#pragma once

#include "engine/scene/Entity.h"
#include "shell/pool/PoolKinds.h"

#include <vector>

namespace Pellmark {

struct HomeSoldierPlayEffectEvent;

/// The player's castle at home, with the turrets of its level.
class HomeCastle : public Component {
public:
    /// `cannonPoint` is the middle of the row of turrets, in the castle's own space.
    HomeCastle(Entity& entity, const Entity& infoBar, Vec3 cannonPoint, float cannonPosWidth);

    void SetWeapon(int level);

    CastleWeaponType WeaponType() const { return weaponType; }

    /// What the castle's bar hangs under.
    const Entity& infoBar;

private:
    void OnStart() override;
    void OnCastleUpgrade();
    void OnPlayEffect(const HomeSoldierPlayEffectEvent& event);
    void PlayUpgradeEffect() const;

    Vec3 cannonPoint;
    float cannonPosWidth;
    std::vector<Entity*> weaponList;
    CastleWeaponType weaponType = CastleWeaponType::None;
};

} // namespace Pellmark
