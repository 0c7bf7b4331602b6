/*
 * Scatters coins from a start point, then draws them to a destination and raises the gold event.
 * Separate timers started together drive this: the pull begins after the scatter, the event
 * follows shortly after, and the base class returns the effect to its pool last.
 */
#include "shell/ui/GoldSplashEffect.h"

#include "engine/ui/View.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIParticles.h"

namespace Pellmark {

namespace {

constexpr float ScatterSeconds = 0.5f;
constexpr float ArrivalSeconds = 0.6f;
// Outlasts the longest coin life, 1 second with the default Burst, so the coins are gone before
// the effect is returned.
constexpr float LifeSeconds = 1.5f;

} // namespace

void MoveParticleToPoint::SetInfo(Vec2 dest, float secondsToWait)
{
    destination = dest;
    waitTime = secondsToWait;
    StartRoutine(CoPlay());
}

Routine MoveParticleToPoint::CoPlay()
{
    co_await EndOfFrame{};
    particles.Play();
}

void MoveParticleToPoint::OnUpdate(float dt)
{
    if (waitTime > 0) {
        waitTime -= dt;
        return;
    }
    for (const UIParticles::Particle& particle : particles.Particles()) {
        const float lifeLeft = particle.remainingLifetime / particle.startLifetime;
        // The remaining gap shrinks by this factor on every update, so it closes within a few:
        // with 0.4 of its life left, a coin 100 units away moves to 40, then to under 16.
        particle.widget->SetPosition(destination - (destination - particle.widget->Position()) * lifeLeft);
    }
}

Prefab GoldSplashEffect::MakePrefab()
{
    return {"GoldSplashEffect", [](Entity& entity) {
                // UIParticles collects its children in its constructor, so the layout has to be
                // spawned first.
                Widget& coins = SpawnLayout("effects/GoldSplash", entity.Add<Widget>());
                entity.Add<GoldSplashEffect>(coins.GetEntity().Add<UIParticles>(UIParticles::Burst{}));
            }};
}

GoldSplashEffect::GoldSplashEffect(Entity& entity, UIParticles& coins)
    : UIEffect(entity, {.effectType = UIEffectType::GoldSplash, .waitToDestroyTime = LifeSeconds}, &coins),
      moveToPoint(entity.Add<MoveParticleToPoint>(coins))
{
}

void GoldSplashEffect::SetInfo(Vec2 startPos, Vec2 dest)
{
    GetEntity().Find<Widget>()->SetPosition(startPos);
    moveToPoint.SetInfo(dest, ScatterSeconds);
    After(ArrivalSeconds, {&Profile(), &PlayerProfile::RaiseGoldEvent});
}

} // namespace Pellmark
