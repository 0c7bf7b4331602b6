/*
 * Declares a turret that is both a ticking component and the dealer named on its projectiles. Its
 * answers about damage, range and ability come from its own copy of the castle's stats, which
 * SetInfo fills.
 */
#pragma once

#include "battle/units/Combat.h"
#include "battle/units/SoldierUnitInfo.h"
#include "framework/tick/TickableBehaviour.h"
#include "shell/pool/PoolKinds.h"

namespace Vantor::Engine {
class Animator;
}

namespace Pellmark {

class Soldier;
struct SoldierDeadEvent;

/// A turret on a castle's rampart. It keeps to one target until that dies or gets out of range.
class CastleWeapon : public TickableBehaviour, public IDamageDealer {
public:
    CastleWeapon(Entity& entity, CastleWeaponType weaponType, Animator& animator, ProjectileType projecttileType);

    // Also starts the turret over, without a target, so a turret from the pool needs this call
    // before it fights.
    void SetInfo(const SoldierUnitInfo& castleInfo, TeamType team);

    SoldierType GetSoldierType() const override { return SoldierType::None; }
    DamageType GetDamageType() const override { return info.damageType; }
    float GetAttackRange() const override { return info.attackRange; }
    SpecialAbilityType GetSpecialAbilityType() const override { return info.specialAbility; }
    float GetDamageAoeRange() const override { return info.damageAoeRange; }
    const Entity& GetTransform() const override { return GetEntity(); }

    const CastleWeaponType WeaponType;
    // Null while the turret has nobody to shoot at.
    Handle<Soldier> TargetEnemy;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTickableUpdated(float dt) override;
    void OnSoldierDead(const SoldierDeadEvent& death);

    void GetTargetEnemy();
    void CheckAttack();
    bool isTargetInAttackRange() const;
    // Clears the target and the attack flag together, so that the clip does not play on without a
    // target.
    void DropTarget();
    void ShootProjectile();

    Animator& animator;
    const ProjectileType projecttileType;
    SoldierUnitInfo info;
    Side enemies;
    // Time since the last check, not since the last shot: the clip sets the pace of fire.
    float attackTimer = 0;
};

} // namespace Pellmark
