#pragma once

#include "battle/projectiles/Projectile.h"

namespace Pellmark {

/// A shot that is thrown in an arc, ahead of a walking target.
class LobbedProjectile : public Projectile {
public:
    using Projectile::Projectile;

protected:
    Vec3 AimPoint(const IDamageDealer& source, const IAttackable* target) const;
    /// Sets off so as to be at `point` when it has covered `distance` at its speed.
    void Lob(Vec3 point, float distance);

private:
    void UpdatePositionPerFrame(float dt) override;
};

/// Comes down on its target's body. One that misses is lost in the ground.
class Arrow final : public LobbedProjectile {
public:
    using LobbedProjectile::LobbedProjectile;

private:
    void Aim(const IDamageDealer& source, const IAttackable* target) override;
};

/// Comes down at its target's feet, and bursts on the ground too.
class Bomb final : public LobbedProjectile {
public:
    using LobbedProjectile::LobbedProjectile;

private:
    void Aim(const IDamageDealer& source, const IAttackable* target) override;
    void CollideGround() override;
    void DoAoeDamage() override;
};

/// Dives straight at the ground under its target, and ploughs on for a moment through whatever it hits first.
class Fireball : public Projectile {
public:
    using Projectile::Projectile;

private:
    virtual void DoAoeEffect() const { PlayOnGround(EffectType::FireBallExplosion); }

    void Aim(const IDamageDealer& source, const IAttackable* target) override;
    void UpdatePositionPerFrame(float dt) override { Fly(dt); }
    void CollideGround() override;
    void DoAoeDamage() override;
    void SelfDestroy() override { ReturnToPoolSoon(); }
};

/// A fireball that bursts into ice.
class IceBall final : public Fireball {
public:
    using Fireball::Fireball;

private:
    void DoAoeEffect() const override { PlayOnGround(EffectType::IceBallExplosion); }
};

/// Follows its target for as long as that lives, and then flies straight on.
class MagicBall final : public Projectile {
public:
    using Projectile::Projectile;

private:
    void Aim(const IDamageDealer& source, const IAttackable* target) override;
    void UpdatePositionPerFrame(float dt) override;
    void SelfDestroy() override;
    void SteerTo(Vec3 point);

    Handle<const Entity> targetTrans;
    Handle<const Collider> targetCol;
};

/// Stays where it is put, and hurts what walks into it.
class Laser final : public Projectile {
public:
    using Projectile::Projectile;
};

} // namespace Pellmark
