/*
 * Scatters sprites from a point and then draws them in to a destination widget. Play adds
 * particles, OnUpdate ages and removes them, and Draw works out each position from the age alone,
 * so no velocity is stored.
 */
#include "engine/ui/ParticleAttractor.h"

#include "engine/core/Random.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

namespace {

constexpr float BurstTime = 0.35f;
constexpr float FlightTime = 0.45f;

} // namespace

void ParticleAttractor::Read(const LayoutNode& node)
{
    Widget::Read(node);
    sprite = node.Picture("sprite");
    // Draw dereferences the sprite without a check, so a layout without one is refused here.
    if (!sprite)
        node.Fail("sprite", "a sprite");
    particleSize = node.Number("particleSize", particleSize);
}

void ParticleAttractor::Play(const Widget& source, const Widget& destination, int amount, float range)
{
    Play(source.CanvasRect().Centre(), destination, amount, range);
}

void ParticleAttractor::Play(Vec2 canvasPoint, const Widget& destination, int amount, float range)
{
    Random& random = Random::Effects();
    for (int i = 0; i < amount; ++i) {
        const float angle = glm::radians(random.Range(0.0f, 360.0f));
        // The square root spreads the particles evenly over the disc instead of crowding them at
        // its centre.
        const Vec2 scatter = Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(random.Value()) * range;
        particles.push_back({ToLocal(canvasPoint), scatter, 0, random.Range(0.7f, 1.15f), &destination});
    }
}

void ParticleAttractor::OnUpdate(float dt)
{
    for (Particle& particle : particles)
        particle.age += dt;
    // Particles also go when their destination does.
    std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime || !each.destination; });
}

void ParticleAttractor::Draw(Painter& painter) const
{
    for (const Particle& particle : particles) {
        if (!particle.destination)
            continue;
        const float burst = std::min(particle.age / BurstTime, 1.0f);
        // The flight fills the last 0.45 seconds: with a lifetime of 1, it starts at age 0.55 and
        // is halfway at 0.775. Lifetimes below 0.8 start it before the burst has ended, and the
        // two blend.
        const float flight = std::max(0.0f, 1 - (particle.lifetime - particle.age) / FlightTime);
        const Vec2 scattered = particle.origin + particle.scatter * Eased(Ease::OutCubic, burst);
        // Looked up at each draw, so the particles follow a destination that moves.
        const Vec2 target = ToLocal(particle.destination->CanvasRect().Centre());
        const float scale = Eased(Ease::OutBack, burst) * Lerp(1.0f, 0.8f, flight);

        const Painter::Scope scope(painter);
        painter.Transform({glm::mat2(scale), Lerp(scattered, target, Eased(Ease::InQuad, flight))});
        painter.DrawSprite(*sprite, CentredRect(Vec2(particleSize)), GetColor());
    }
}

} // namespace Vantor::Engine
