/*
 * Runs a pooled shot from launch to return. Take brings it out of the pool, SetInfo loads its
 * damage and target side and has Aim set its velocity, and the tick then moves it until a contact
 * or its age ends the flight. Contacts lead through CauseDamage to Hurt, for one target or a whole
 * blast. Subclasses override how it aims, moves, meets the ground and ends. SetSize has to come
 * after Take, because enabling a shot resets its size.
 */
#include "battle/projectiles/Projectile.h"

#include "battle/effects/Effect.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"
#include "framework/events/EventManager.h"
#include "shell/camera/CameraController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/pool/ObjectPooler.h"

namespace Pellmark {

namespace {

constexpr float BossShotSize = 3;
// A kind that keeps flying while it lingers still covers ground: 2 units at a speed of 10.
constexpr float LingerTime = 0.2f;
constexpr float ExplosionHeight = 0.05f;

// A blast is an upright capsule, so that it reaches walkers and flyers alike.
constexpr float BlastAbove = 3;
constexpr float BlastBelow = 1;
constexpr std::size_t MostCaughtInBlast = 15;

} // namespace

Projectile::Projectile(Entity& entity, ProjectileType projectileType, ProjectileTemplate projectileTemplate)
    : TickableBehaviour(entity), build(std::move(projectileTemplate)), projectileType(projectileType),
      model(entity.CreateChild("Model").Add<ModelRenderer>(build.model)),
      trigger(entity.Add<Collider>(ColliderSetup{.shape = Shape::Sphere(build.radius), .isTrigger = true}))
{
    model.GetEntity().SetLocalScale(build.modelScale);
    trigger.onTriggerEnter.Add(this, &Projectile::OnTriggerEnter);
    if (!build.trail.empty())
        entity.Add<Trail>(build.trail);
    if (!build.particles.empty())
        sparks = &entity.Add<ParticleEmitter>(build.particles);
}

Projectile& Projectile::Take(ProjectileType type, Vec3 startPos)
{
    return *Manager().Pooler->InstantiateProjectile(type, startPos).Find<Projectile>();
}

void Projectile::OnEnable()
{
    TickableBehaviour::OnEnable();
    // A shot left over from an abandoned battle must not land in the next.
    EventManager::Instance().AddListener<GoHomeEvent>(this, &Projectile::ReturnToPool);
    SetSize(false);
}

void Projectile::OnDisable()
{
    TickableBehaviour::OnDisable();
    EventManager::Instance().RemoveListener<GoHomeEvent>(this, &Projectile::ReturnToPool);
}

void Projectile::SetSize(bool isBoss)
{
    GetEntity().SetLocalScale(isBoss ? BossShotSize : 1);
}

void Projectile::SetInfo(const IDamageDealer& source, const IAttackable* target, float shotDamage, Side targetSide)
{
    sourceSoldier = {&source, source.GetTransform().GetLifetime()};
    damage = shotDamage;
    enemies = targetSide;
    // Scenery is in the mask so that contacts with ground and walls are reported too.
    trigger.contactMask = enemies.Mask() | MaskOf(Scenery::Layer);
    livingTime = 0;
    isFlying = true;
    hasStruck = false;
    model.SetEnabled(true);
    // Aim sets curVelocity, so the facing can be taken from it only afterwards.
    Aim(source, target);
    GetEntity().SetForward(curVelocity);
}

void Projectile::OnTickableUpdated(float dt)
{
    if (!isFlying)
        return;
    livingTime += dt;
    if (livingTime > build.liveTimeMax)
        SelfDestroy();
    // SelfDestroy may just have ended the flight, but a kind that only lingers moves on.
    if (isFlying)
        UpdatePositionPerFrame(dt);
}

void Projectile::Fly(float dt)
{
    GetEntity().SetPosition(Position() + curVelocity * dt);
    GetEntity().SetForward(curVelocity);
}

void Projectile::OnTriggerEnter(Collider& other)
{
    if (other.tag == NameId())
        Log::Error("tag null : {} --> {}", GetEntity().Name(), other.GetEntity().Name());
    if (!isFlying || hasStruck)
        return;

    // A hit ends the shot even if the collider has no attackable owner. A wall ends it without
    // damage, and the ground's effect is left to the kind.
    if (other.tag == enemies.tag) {
        if (IAttackable* target = other.Owner<IAttackable>())
            CauseDamage(target);
        SelfDestroy();
    } else if (other.tag == Scenery::Ground) {
        CollideGround();
    } else if (other.tag == Scenery::CastleWall) {
        SelfDestroy();
    }
}

void Projectile::CauseDamage(IAttackable* target)
{
    // Damage type, blast radius and ability are read from the shooter on impact, so without a
    // shooter nothing is dealt.
    if (!sourceSoldier || hasStruck)
        return;
    // This is set even if nobody gets hurt: a single-target shot that arrives with a null target
    // is spent as well.
    hasStruck = true;
    const DamageType damageType = sourceSoldier->GetDamageType();
    if (damageType == DamageType::Aoe)
        DoAoeDamage();
    else if (damageType == DamageType::Single && target)
        Hurt(*target);
}

void Projectile::DoAoeDamage()
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): scratch for the query, which fills what it returns
    std::array<Collider*, MostCaughtInBlast> hitArray;
    const float radius = sourceSoldier->GetDamageAoeRange();
    // The array starts uninitialised, so only the returned range may be read. Its 15 places cap
    // the colliders that one blast can hurt.
    for (const Collider* caught :
         World::Use<Physics>().OverlapCapsule(Position(), BlastBelow, BlastAbove, radius, enemies.Mask(), hitArray)) {
        if (IAttackable* target = caught->Owner<IAttackable>(); target && caught->tag == enemies.tag)
            Hurt(*target);
    }
}

void Projectile::Hurt(IAttackable& target) const
{
    target.TakeDamage(damage, sourceSoldier.Get());
    const SpecialAbilityType ability = sourceSoldier->GetSpecialAbilityType();
    // The chance is asked for only when the ability matches, and separately for each target of a
    // blast.
    if ((ability == SpecialAbilityType::Slow && Config().GetSlowChance()) ||
        (ability == SpecialAbilityType::Freeze && Config().GetFreezeChance()))
        target.TakeSpecialEffect(ability);
}

void Projectile::StopFlying()
{
    isFlying = false;
    model.SetEnabled(false);
    if (sparks)
        sparks->Stop();
}

void Projectile::ReturnToPoolSoon()
{
    // A lingering shot past its age limit comes here on every tick, and must not start a second
    // wait.
    if (!returning.IsRunning())
        returning = StartRoutine(CoReturnToPool());
}

Routine Projectile::CoReturnToPool()
{
    co_await Seconds(LingerTime);
    ReturnToPool();
}

void Projectile::ReturnToPool()
{
    // Going home and the end of a flight both lead here, and a shot must not enter the pool twice.
    if (!IsRunning())
        return;
    isFlying = false;
    Manager().Pooler->DestroyProjectile(projectileType, GetEntity());
}

Vec3 Projectile::Position() const
{
    return GetEntity().Position();
}

Vec3 Projectile::PointAhead(const IDamageDealer& source) const
{
    // The start is the shot's own position, but the direction is the shooter's: from (1, 2, 0),
    // facing (0, 0, 1) with a range of 8, this gives (1, 2, 8).
    return Position() + source.GetTransform().Forward() * source.GetAttackRange();
}

void Projectile::PlayOnGround(EffectType explosion) const
{
    Effect::Play(explosion, Flattened(Position()) + Axis::Up * ExplosionHeight);
}

} // namespace Pellmark
