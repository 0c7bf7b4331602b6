/*
 * Plays pooled particle effects. Play takes an entity from the pooler, enabling it starts the
 * timer, and when that runs out DestroyEffect hands the entity back under the same effectType it
 * was taken by.
 */
#include "battle/effects/Effect.h"

#include "engine/render/ParticleEmitter.h"
#include "shell/core/GameManager.h"
#include "shell/pool/ObjectPooler.h"

namespace Pellmark {

namespace {

constexpr float SparkOffset = 0.1f;
constexpr float SparkHeight = 0.3f;

} // namespace

EffectTemplate EffectTemplate::FromJson(const Json& json)
{
    return {.particleSystem = json["particleSystem"].Get<std::string>(),
            .seftDestroy = json.GetOr("seftDestroy", true),
            .waitToDestroyTime = json["waitToDestroyTime"].GetPositive<float>(),
            .clearParticle = json.GetOr("clearParticle", false)};
}

Effect::Effect(Entity& entity, EffectType effectType, EffectTemplate effectTemplate)
    : Component(entity), effectType(effectType), build(std::move(effectTemplate)),
      particleSystem(entity.Add<ParticleEmitter>(build.particleSystem))
{
}

Effect& Effect::Play(EffectType type, Vec3 position)
{
    return *Manager().Pooler->InstantiateEffect(type, position).Find<Effect>();
}

void Effect::PlayHit(Vec3 foot, Vec3 towardsDealer)
{
    // The spot moves a little towards the dealer, is flattened, and only then raised, so the
    // sparks start at one fixed height whatever the foot's own.
    const Vec3 position = Flattened(foot + towardsDealer * SparkOffset) + Axis::Up * SparkHeight;
    Play(EffectType::SoldierHit, position).SetInfo(towardsDealer);
}

void Effect::SetInfo(Vec3 upDir)
{
    GetEntity().SetRotation(RotationBetween(Axis::Up, upDir));
}

// The timer belongs here and not in the constructor, because a pooled entity is enabled again for
// each use without being built anew.
void Effect::OnEnable()
{
    if (build.seftDestroy)
        StartRoutine(WaitToDestroy());
}

void Effect::OnDisable()
{
    particleSystem.Stop(build.clearParticle ? StopMode::ClearParticles : StopMode::KeepParticles);
}

Routine Effect::WaitToDestroy()
{
    co_await Seconds(build.waitToDestroyTime);
    DestroyEffect();
}

void Effect::DestroyEffect()
{
    Manager().Pooler->DestroyEffect(effectType, GetEntity());
}

} // namespace Pellmark
