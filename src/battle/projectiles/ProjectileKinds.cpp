#include "battle/projectiles/ProjectileKinds.h"

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Pellmark {

namespace {

/// A bomb passes its target at this height.
constexpr float BombHeight = 0.3f;
/// A fireball aims a unit ahead of a target that is this many attack ranges away.
constexpr float FireballLeadRanges = 3;

} // namespace

Vec3 LobbedProjectile::AimPoint(const IDamageDealer& source, const IAttackable* target) const
{
    return target ? target->TargetPoint().Position() + target->GetAttackOffset() : PointAhead(source);
}

void LobbedProjectile::Lob(Vec3 point, float distance)
{
    // Even a shot at point-blank range takes a step.
    const float time = std::max(distance / build.speed, GameTime::FixedStep);
    curVelocity = (point - Position()) / time - build.gravity * time / 2.0f;
}

void LobbedProjectile::UpdatePositionPerFrame(float dt)
{
    Fly(dt);
    curVelocity += build.gravity * dt;
}

void Arrow::Aim(const IDamageDealer& source, const IAttackable* target)
{
    const Vec3 aim = AimPoint(source, target);
    Lob(aim, glm::length(Flattened(aim - Position())));
}

void Bomb::Aim(const IDamageDealer& source, const IAttackable* target)
{
    const Vec3 aim = Flattened(AimPoint(source, target)) + Axis::Up * BombHeight;
    Lob(aim, glm::distance(aim, Flattened(Position())));
}

void Bomb::CollideGround()
{
    CauseDamage(nullptr);
    SelfDestroy();
}

void Bomb::DoAoeDamage()
{
    Projectile::DoAoeDamage();
    PlayOnGround(EffectType::BombExplosion);
}

void Fireball::Aim(const IDamageDealer& source, const IAttackable* target)
{
    Vec3 aim = PointAhead(source);
    if (target) {
        const Entity& point = target->TargetPoint();
        const float fullLeadDistance = source.GetAttackRange() * FireballLeadRanges;
        const float lead = fullLeadDistance > 0 ? glm::distance(Position(), point.Position()) / fullLeadDistance : 0;
        aim = point.Position() + point.Forward() * lead;
    }
    curVelocity = Normalized(Flattened(aim) - Position()) * build.speed;
}

void Fireball::CollideGround()
{
    CauseDamage(nullptr);
    StopFlying();
    SelfDestroy();
}

void Fireball::DoAoeDamage()
{
    Projectile::DoAoeDamage();
    DoAoeEffect();
}

void MagicBall::Aim(const IDamageDealer& source, const IAttackable* target)
{
    targetTrans = target ? &target->TargetPoint() : nullptr;
    targetCol = target ? &target->GetCollider() : nullptr;
    SteerTo(target ? targetTrans->Position() : PointAhead(source));
}

void MagicBall::UpdatePositionPerFrame(float dt)
{
    // A dead target is let go for good: the pool may soon send the same object out as someone else.
    if (targetCol && targetCol->IsRunning())
        SteerTo(targetTrans->Position());
    else
        targetCol = nullptr;
    Fly(dt);
}

void MagicBall::SteerTo(Vec3 point)
{
    curVelocity = Normalized(point - Position()) * build.speed;
}

void MagicBall::SelfDestroy()
{
    StopFlying();
    ReturnToPoolSoon();
}

} // namespace Pellmark
