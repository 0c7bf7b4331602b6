#pragma once

#include "battle/projectiles/ProjectileTemplate.h"
#include "battle/units/Combat.h"
#include "framework/tick/TickableBehaviour.h"
#include "shell/pool/PoolKinds.h"

namespace Vantor::Engine {
class ModelRenderer;
class ParticleEmitter;
} // namespace Vantor::Engine

namespace Pellmark {

/// A pooled shot. It carries its damage from the moment of firing, and deals it to the first of the other side that it
/// touches. The kinds decide how it flies and what the ground does to it.
class Projectile : public TickableBehaviour {
public:
    Projectile(Entity& entity, ProjectileType projectileType, ProjectileTemplate projectileTemplate);

    static Projectile& Take(ProjectileType type, Vec3 startPos);

    void SetSize(bool isBoss);
    /// Launches it from where it is. Without a target it flies straight ahead of the shooter.
    void SetInfo(const IDamageDealer& source, const IAttackable* target, float shotDamage, Side targetSide);

    bool IsFlying() const { return isFlying; }

protected:
    virtual void Aim(const IDamageDealer& /*source*/, const IAttackable* /*target*/) {}
    virtual void UpdatePositionPerFrame(float /*dt*/) {}
    virtual void CollideGround() {}
    virtual void DoAoeDamage();
    /// Its flight is over: by default it goes back to the pool at once.
    virtual void SelfDestroy() { ReturnToPool(); }

    /// Hurts that target, or all around it when the shooter deals area damage.
    void CauseDamage(IAttackable* target);

    /// Moves it on at `curVelocity`, nose first.
    void Fly(float dt);
    /// It hurts nothing from here on, and only its trail still shows.
    void StopFlying();
    /// Lets its trail run out first. Only the first call counts.
    void ReturnToPoolSoon();

    Vec3 Position() const;
    Vec3 PointAhead(const IDamageDealer& source) const;
    void PlayOnGround(EffectType explosion) const;

    const ProjectileTemplate build;
    Vec3 curVelocity{0};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTickableUpdated(float dt) override;
    void OnTriggerEnter(Collider& other);

    void Hurt(IAttackable& target) const;
    Routine CoReturnToPool();
    void ReturnToPool();

    const ProjectileType projectileType;
    ModelRenderer& model;
    Collider& trigger;
    ParticleEmitter* sparks = nullptr;

    Handle<const IDamageDealer> sourceSoldier;
    Side enemies;
    float damage = 0;
    float livingTime = 0;
    bool isFlying = false;
    /// A shot deals its damage once: a fireball that flies on after a hit hurts nothing more.
    bool hasStruck = false;
    RoutineHandle returning;
};

} // namespace Pellmark
