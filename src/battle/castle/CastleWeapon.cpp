/*
 * Lets a turret find an enemy, turn to it and shoot. Ticks only choose the target and switch the
 * attack animation on or off, while events of the animation clip fire the projectiles. A shot can
 * therefore fall between two checks, and it tests the target for itself.
 */
#include "battle/castle/CastleWeapon.h"

#include "battle/controller/BattleEvents.h"
#include "battle/effects/Effect.h"
#include "battle/projectiles/Projectile.h"
#include "battle/units/AnimatorParamerter.h"
#include "battle/units/Soldier.h"
#include "battle/units/Targeting.h"
#include "engine/animation/Animator.h"
#include "shell/core/GameController.h"

namespace Pellmark {

namespace {

constexpr float CheckInterval = 0.2f;
// Room for the colliders of one search, which limits how many it can hand back.
constexpr std::size_t MostScanned = 20;

} // namespace

CastleWeapon::CastleWeapon(Entity& entity, CastleWeaponType weaponType, Animator& animator,
                           ProjectileType projecttileType)
    : TickableBehaviour(entity), WeaponType(weaponType), animator(animator), projecttileType(projecttileType)
{
    // Any event of the clip fires a shot, whatever its name.
    animator.onClipEvent.Add(this, [this](std::string_view) { ShootProjectile(); });
}

void CastleWeapon::OnEnable()
{
    TickableBehaviour::OnEnable();
    EventManager::Instance().AddListener(this, &CastleWeapon::OnSoldierDead);
}

void CastleWeapon::OnDisable()
{
    TickableBehaviour::OnDisable();
    EventManager::Instance().RemoveListener(this, &CastleWeapon::OnSoldierDead);
}

void CastleWeapon::SetInfo(const SoldierUnitInfo& castleInfo, TeamType team)
{
    info = castleInfo;
    enemies = Side::Against(team);
    attackTimer = 0;
    DropTarget();
    // The clip's length is multiplied in: a length of 2 at an attack speed of 1.5 gives 3.
    animator.SetFloat(AnimatorParamerter::AttackSpeed, AttackClipLength(animator) * info.attackSpeed);
}

void CastleWeapon::OnTickableUpdated(float dt)
{
    if (Controller().State != GameState::InBattle) {
        if (TargetEnemy)
            DropTarget();
        return;
    }
    attackTimer += dt;
    if (attackTimer <= CheckInterval)
        return;
    attackTimer = 0;
    GetTargetEnemy();
    CheckAttack();
}

void CastleWeapon::GetTargetEnemy()
{
    // A target is kept even when another enemy comes nearer.
    if (TargetEnemy)
        return;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): scratch for the query, which fills what it returns
    std::array<Collider*, MostScanned> inRangeColliders;
    TargetEnemy = FindNearestSoldier(GetEntity().Position(), info.viewRange, enemies, inRangeColliders);
}

void CastleWeapon::CheckAttack()
{
    if (!TargetEnemy)
        return;
    TurnTowards(GetEntity(), TargetEnemy->Position());
    if (isTargetInAttackRange())
        animator.SetBool(AnimatorParamerter::Attack, true);
    else
        DropTarget();
}

bool CastleWeapon::isTargetInAttackRange() const
{
    return TargetEnemy && glm::distance(GetEntity().Position(), TargetEnemy->Position()) <= info.attackRange;
}

void CastleWeapon::DropTarget()
{
    TargetEnemy = nullptr;
    animator.SetBool(AnimatorParamerter::Attack, false);
}

void CastleWeapon::OnSoldierDead(const SoldierDeadEvent& death)
{
    // A new search starts only without a target, so a dead one has to be let go here.
    if (TargetEnemy == death.deadSoldier)
        DropTarget();
}

void CastleWeapon::ShootProjectile()
{
    // The target may have moved away or been dropped since the last check. This also rules out a
    // null target for the lines below.
    if (!isTargetInAttackRange())
        return;
    const Vec3 shootPoint = animator.NodePosition("shoot");
    Projectile::Take(projecttileType, shootPoint).SetInfo(*this, TargetEnemy.Get(), info.damage, enemies);
    Effect::Play(EffectType::CannonMuzzle, shootPoint);
}

} // namespace Pellmark
