/*
 * Keeps a pool of short-lived stamped particles in one flat vector. Emit fills it with random
 * picks from a layer's ranges, Step moves every particle and then drops the finished ones, and
 * Draw turns the rest into quads on a QuadList. Particles hold a pointer to their layer and read
 * it again while moving and drawing, so a layer must outlive the particles made from it.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/render/Effects.h"
#include "engine/render/QuadList.h"
#include "engine/scene/Entity.h"

#include <cmath>

namespace Vantor::Engine {

namespace {

/// What is left of a falling particle's speed when it has struck the ground.
constexpr Vec3 Bounce{0.6f, -0.35f, 0.6f};

float Pick(Spread spread)
{
    return Random::Effects().Range(spread.min, spread.max);
}

/// A point of the shape at unit size. Particles fly off along the line from its middle through that point.
Vec3 PickPoint(EmitterShape shape)
{
    if (shape == EmitterShape::Box)
        return {Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};

    const float turn = Pick({0, glm::two_pi<float>()});
    if (shape == EmitterShape::Ring)
        return {std::cos(turn), 0, std::sin(turn)};

    const float height = Pick({-1, 1});
    // A height of 0.6 gives a radius of 0.8, which puts the point on the unit sphere. Even heights
    // spread points evenly over its surface, and the cube root below does the same for its volume:
    // a draw of 0.125 lands at half the radius, which encloses an eighth of the ball.
    const float radius = std::sqrt(1 - height * height);
    return Vec3(radius * std::cos(turn), height, radius * std::sin(turn)) * std::cbrt(Pick({0, 1}));
}

} // namespace

Particles::Particles() : System(Phase::Movement)
{
    // Emit stops at Capacity, so the vector never has to grow after this.
    particles.reserve(Capacity);
}

void Particles::Emit(const ParticleLayer& layer, int count, const Entity& source, Lifetime brood)
{
    const Vec3 origin = source.Position();
    const Quat rotation = source.Rotation();
    // Only x is read, so the source's scale is taken to be the same on every axis.
    const float scale = source.Scale().x;

    for (int i = 0; i < count && particles.size() < Capacity; ++i) {
        const Vec3 point = PickPoint(layer.shape);
        particles.push_back({
            .layer = &layer,
            .brood = brood,
            .position = origin + rotation * (layer.offset + point * layer.extent) * scale,
            .velocity = rotation * (layer.velocity + Normalized(point) * Pick(layer.speed)) * scale,
            .gravity = layer.gravity * scale,
            .life = Pick(layer.life),
            .size = Pick(layer.size) * scale,
            .angle = glm::radians(Pick(layer.angle)),
            .spin = glm::radians(Pick(layer.spin)),
        });
    }
}

void Particles::Step(float dt)
{
    for (Particle& particle : particles)
        particle.Move(dt);
    // The survivors keep their order, which leaves the oldest in front.
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.life || !particle.brood.IsAlive(); });
}

void Particles::Draw(QuadList& quads, const Viewpoint& viewpoint) const
{
    // Smoke and dust go first, so that they never dull the fire.
    for (const bool shines : {false, true}) {
        for (const Particle& particle : particles) {
            // A brood can end after the last Step, so its particles are skipped here even before
            // they are erased.
            if ((particle.layer->additive > 0) == shines && particle.brood.IsAlive())
                particle.Draw(quads, viewpoint);
        }
    }
}

void Particles::Particle::Move(float dt)
{
    age += dt;
    velocity.y -= gravity * dt;
    // Dividing keeps a long step from turning the particle round: with a drag of 4 and a dt of 0.5
    // the velocity falls to a third, where a factor of 1 - drag * dt would give -1.
    velocity /= 1 + layer->drag * dt;
    position += velocity * dt;
    // The ground is the plane y = 0. A particle that hits it at -2 leaves upwards at 0.7.
    if (gravity > 0 && position.y < 0 && velocity.y < 0) {
        position.y = 0;
        velocity *= Bounce;
    }
}

void Particles::Particle::Draw(QuadList& quads, const Viewpoint& viewpoint) const
{
    const float spent = age / life;
    const float radius = size * layer->growth.At(spent) / 2;
    Vec3 centre = position;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 0, 1};

    if (layer->facing != ParticleFacing::Ground) {
        // Brought forward so that the ground does not cut a straight edge into it.
        const Vec3 toEye = Normalized(viewpoint.eye - position);
        centre += toEye * (radius + layer->forward);
        right = layer->facing == ParticleFacing::Motion ? viewpoint.Across(position, -velocity) : viewpoint.right;
        // For Motion this points along the flight: with the eye towards +z and a velocity along
        // +y, right is +x and up is +y.
        up = glm::cross(toEye, right);
    }

    const float cos = std::cos(angle + spin * age) * radius;
    const float sin = std::sin(angle + spin * age) * radius;
    quads.Add(layer->stamp, centre, right * cos + up * sin, (up * cos - right * sin) * layer->stretch,
              Ink(layer->color.At(spent), layer->additive));
}

} // namespace Vantor::Engine
