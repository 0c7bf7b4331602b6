/*
 * Simulates a fixed set of child widgets as particles. The constructor gathers and hides them,
 * Play gives each a new direction, speed and life, and updates move the live ones until they
 * expire. Children added after construction take no part.
 */
#include "shell/ui/UIParticles.h"

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace Pellmark {

namespace {

constexpr float Drag = 3.5f;

} // namespace

UIParticles::UIParticles(Entity& entity, Burst burst) : Component(entity), burst(burst)
{
    for (const Entity* child : entity.Children())
        particles.push_back({.widget = child->Find<Widget>()});
    Clear();
}

void UIParticles::Play()
{
    Random& random = Random::Effects();
    for (Particle& particle : particles) {
        const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        // With the default speed of 600, pieces start at 270 to 600 units a second.
        particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * burst.speed * random.Range(0.45f, 1.0f);
        particle.remainingLifetime = particle.startLifetime = burst.lifetime * random.Range(0.75f, 1.0f);
        particle.widget->SetPosition({0, 0});
        particle.widget->SetScale(1);
        particle.widget->SetActive(true);
    }
}

void UIParticles::Clear()
{
    for (Particle& particle : particles) {
        particle.remainingLifetime = 0;
        particle.widget->SetActive(false);
    }
}

void UIParticles::OnUpdate(float dt)
{
    for (Particle& particle : particles) {
        if (particle.remainingLifetime <= 0)
            continue;
        // Stopping at exactly 0 hides the widget in this same update and keeps the square root
        // below from a negative value.
        particle.remainingLifetime = std::max(0.0f, particle.remainingLifetime - dt);
        // Exponential decay slows a piece equally at any frame rate: about half its speed is left
        // after 0.2 seconds.
        particle.velocity *= std::exp(-Drag * dt);

        Widget& widget = *particle.widget;
        widget.SetPosition(widget.Position() + particle.velocity * dt);
        widget.SetActive(particle.remainingLifetime > 0);
        if (burst.shrinks)
            widget.SetScale(std::sqrt(particle.remainingLifetime / particle.startLifetime));
    }
}

} // namespace Pellmark
