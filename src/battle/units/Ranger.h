#pragma once

#include "battle/units/Soldier.h"
#include "shell/pool/PoolKinds.h"

namespace Pellmark {

/// A unit that fires a projectile with each attack.
class Ranger : public Soldier {
public:
    Ranger(Entity& entity, const UnitTemplate& build, std::string_view modelName);

    void SetInfo(int level, const SoldierUnitData& data, TeamType teamType, SoldierType type, UnitRank rank) override;
    void SlowEffect() override;
    void CancelSlowEffect() override;

    virtual void ShootProjectile();
    /// Paces attacks by `fireTime`, for a unit that is driven without its AI.
    virtual void CheckAttackEnemy(float dt);

protected:
    Vec3 ShootPoint() const;

    float fireTime = 0;
    float timer = 0;

private:
    void OnAttackEvent() override { ShootProjectile(); }

    const ProjectileType projecttileType;
    const float restedFireTime;
};

} // namespace Pellmark
