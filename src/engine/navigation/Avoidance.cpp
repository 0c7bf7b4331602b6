#include "engine/navigation/Avoidance.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantor::Engine {
namespace {

constexpr std::size_t MaxNeighbours = 6;
/// How far beyond its own edge a body looks, in radii.
constexpr float LookAhead = 3;
/// Steering takes bodies for slimmer than they are, so that those who merely touch can still slide past each other.
constexpr float SteeringShare = 0.85f;
/// Standing bodies give way to each other only when they are nearer than this share of their radii.
constexpr float StackedShare = 0.8f;
constexpr float TouchingShare = 1.15f;

constexpr dtObstacleAvoidanceParams Sampling{.velBias = 0.4f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 1,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};

std::array<float, 3> ToPoint(Vec2 point)
{
    return {point.x, 0, point.y};
}

bool IsWithin(Vec2 offset, float distance)
{
    return glm::dot(offset, offset) < distance * distance;
}

/// The nearest few of the bodies offered to it.
class Neighbours {
public:
    struct Entry {
        float gap;
        const Body* body;
    };

    void Offer(const Body& body, float gap)
    {
        std::size_t place = std::min(count, MaxNeighbours);
        for (; place > 0 && entries[place - 1].gap > gap; --place)
            entries[place] = entries[place - 1];
        entries[place] = {gap, &body};
        count = std::min(count + 1, MaxNeighbours);
    }

    std::span<const Entry> Nearest() const { return {entries.data(), count}; }

private:
    /// The spare last place takes the one that falls out.
    std::array<Entry, MaxNeighbours + 1> entries{};
    std::size_t count = 0;
};

/// For two bodies on the very same spot: opposite directions, different from pair to pair.
Vec2 PartingDirection(const Body& body, const Body& other)
{
    const float angle = 2.4f * static_cast<float>(body.id + other.id);
    return Vec2(std::cos(angle), std::sin(angle)) * (body.id < other.id ? 1.0f : -1.0f);
}

/// The part of an overlap that the body has to undo. Among equals the smaller gives way more.
float ShareOfOverlap(const Body& body, const Body& other)
{
    if (body.motion != other.motion)
        return body.motion == Body::Motion::Walking ? 1 : 0;
    if (body.motion == Body::Motion::Standing && body.radius > 2 * other.radius)
        return 0;
    return other.radius * other.radius / (body.radius * body.radius + other.radius * other.radius);
}

} // namespace

Avoidance::Avoidance() : query(std::make_unique<dtObstacleAvoidanceQuery>())
{
    query->init(MaxNeighbours, 1);
}

Avoidance::~Avoidance() = default;

Steering Avoidance::Steer(const Body& body, float maxSpeed, Vec2 goal)
{
    const float range = body.radius * (1 + LookAhead);
    Neighbours neighbours;
    bodies.ForEachNear(body.position, range, [&](const Body& other) {
        const Vec2 offset = other.position - body.position;
        // Those behind have to look out for themselves.
        if (IsWithin(offset, range + other.radius) && body.Minds(other) && glm::dot(offset, body.wishedVelocity) > 0 &&
            !IsWithin(goal - other.position, other.radius))
            neighbours.Offer(other, glm::length(offset) - other.radius);
    });
    if (neighbours.Nearest().empty())
        return {body.wishedVelocity};

    query->reset();
    for (const auto& [gap, other] : neighbours.Nearest()) {
        query->addCircle(ToPoint(other->position).data(), other->radius * SteeringShare,
                         ToPoint(other->velocity).data(), ToPoint(other->wishedVelocity).data());
    }
    std::array<float, 3> velocity{};
    query->sampleVelocityAdaptive(ToPoint(body.position).data(), body.radius * SteeringShare, maxSpeed,
                                  ToPoint(body.velocity).data(), ToPoint(body.wishedVelocity).data(), velocity.data(),
                                  &Sampling);
    return {{velocity[0], velocity[2]}, neighbours.Nearest().front().body->motion == Body::Motion::Standing};
}

Vec2 Avoidance::Separation(const Body& body) const
{
    const float share = body.motion == Body::Motion::Standing ? StackedShare : 1;
    Vec2 shift(0);
    bodies.ForEachNear(body.position, body.radius, [&](const Body& other) {
        const Vec2 offset = body.position - other.position;
        const float wanted = (body.radius + other.radius) * share;
        if (!IsWithin(offset, wanted) || !body.Minds(other))
            return;
        const float distance = glm::length(offset);
        const Vec2 away = distance > 1e-4f ? offset / distance : PartingDirection(body, other);
        shift += away * ((wanted - distance) * ShareOfOverlap(body, other));
    });
    return shift;
}

bool Avoidance::TouchesOccupantOf(const Body& body, Vec2 point) const
{
    bool touches = false;
    bodies.ForEachNear(point, 0, [&](const Body& other) {
        touches |= IsWithin(point - other.position, other.radius) && body.Minds(other) &&
                   IsWithin(body.position - other.position, (body.radius + other.radius) * TouchingShare);
    });
    return touches;
}

} // namespace Vantor::Engine
