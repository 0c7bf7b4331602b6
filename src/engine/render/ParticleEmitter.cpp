/*
 * Turns elapsed time into particle births: each step emits the difference between the totals due
 * before and after it, so the count does not depend on step length.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/Effects.h"
#include "engine/render/Particles.h"
#include "engine/scene/Entity.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

ParticleEmitter::ParticleEmitter(Entity& entity, std::string_view effect, PlayMode mode)
    : Component(entity), effect(World::Use<Effects>().FindParticles(effect)), mode(mode),
      duration(this->effect.duration)
{
    // The pool takes its memory now rather than in the step of the first hit.
    World::Use<Particles>();
    brood.emplace();
}

void ParticleEmitter::Play()
{
    elapsed = 0;
}

void ParticleEmitter::Stop(StopMode stopMode)
{
    elapsed.reset();
    // A new brood ends the old one's lifetime, and the particles born into it go too.
    if (stopMode == StopMode::ClearParticles)
        brood.emplace();
}

void ParticleEmitter::OnEnable()
{
    if (mode == PlayMode::OnEnable)
        Play();
}

void ParticleEmitter::OnLateUpdate(float dt)
{
    if (!elapsed)
        return;

    const float before = std::exchange(*elapsed, *elapsed + dt);
    float end = duration;
    for (const ParticleLayer& layer : effect.layers) {
        if (const int due = BornBy(layer, *elapsed) - BornBy(layer, before); due > 0)
            World::Use<Particles>().Emit(layer, due, GetEntity(), brood->GetLifetime());
        // A layer may start after the duration, so the emitter runs on until the last delay has
        // passed and its burst is out.
        end = std::max(end, layer.delay);
    }
    if (*elapsed > end)
        Stop();
}

int ParticleEmitter::BornBy(const ParticleLayer& layer, float time) const
{
    if (time <= layer.delay)
        return 0;
    // With delay 0.5, burst 4, rate 10 and duration 2, time 0.75 gives 4 + ceil(2.5) = 7. From
    // time 2 on, the total stays at 19.
    const float steadyTime = std::max(std::min(time, duration) - layer.delay, 0.0f);
    return layer.burst + static_cast<int>(std::ceil(steadyTime * layer.rate));
}

} // namespace Vantor::Engine
