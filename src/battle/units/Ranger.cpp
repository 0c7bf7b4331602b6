/*
 * Turns the attack event into a projectile aimed at the current enemy or castle. fireTime and
 * timer pace attacks in CheckAttackEnemy, which only starts the attack; the shot leaves later,
 * when the clip's event calls ShootProjectile.
 */
#include "battle/units/Ranger.h"

#include "battle/castle/Castle.h"
#include "battle/projectiles/Projectile.h"
#include "battle/units/UnitTemplate.h"
#include "engine/animation/Animator.h"

namespace Pellmark {

Ranger::Ranger(Entity& entity, const UnitTemplate& build, std::string_view modelName)
    : Soldier(entity, build, modelName), projecttileType(build.projecttileType), restedFireTime(build.fireTime)
{
}

void Ranger::SetInfo(int level, const SoldierUnitData& data, TeamType teamType, SoldierType type, UnitRank rank)
{
    Soldier::SetInfo(level, data, teamType, type, rank);
    // A unit that was slowed in its last life would otherwise keep that fireTime.
    fireTime = restedFireTime;
    timer = 0;
}

void Ranger::SlowEffect()
{
    Soldier::SlowEffect();
    // Read after the base call, so that it follows the speed now in Info: 2 attacks a second give
    // 0.5 seconds.
    fireTime = 1 / Info.attackSpeed;
}

void Ranger::CancelSlowEffect()
{
    Soldier::CancelSlowEffect();
    fireTime = 1 / Info.attackSpeed;
}

Vec3 Ranger::ShootPoint() const
{
    return animator.NodePosition("shoot");
}

void Ranger::ShootProjectile()
{
    // The target may have moved out of reach or gone since the attack began.
    if (!isTargetInAttackRange())
        return;
    const IAttackable* target = TargetEnemy.Get();
    if (TargetType == AttackTargetType::Castle)
        target = TargetCatsle.Get();

    Projectile& shot = Projectile::Take(projecttileType, ShootPoint());
    shot.SetSize(isBoss);
    // The shot is marked for the other side: one from a Player unit gets the "Enemy" tag and layer
    // 8.
    shot.SetInfo(*this, target, LuckyDamage(), Side::Against(Team));
}

void Ranger::CheckAttackEnemy(float dt)
{
    if (!TargetEnemy)
        return;
    // Time counts only while there is a target, and a new attack starts once it exceeds fireTime.
    timer += dt;
    if (timer > fireTime) {
        SetAttack(true);
        timer = 0;
    }
}

} // namespace Pellmark
