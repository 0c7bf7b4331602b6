#pragma once

#include "engine/core/Math.h"
#include "engine/physics/SpatialGrid.h"

#include <cstdint>
#include <memory>

class dtObstacleAvoidanceQuery;

namespace Vantor::Engine {

/// What the others know of an agent during one step.
struct Body {
    enum class Motion : std::uint8_t { Standing, Walking, Carried };

    Vec2 Centre() const { return position; }
    float Reach() const { return radius; }
    bool Minds(const Body& other) const { return id != other.id && bottom <= other.top && other.bottom <= top; }

    Vec2 position{0};
    float radius = 0;
    float bottom = 0;
    float top = 0;
    std::uint32_t id = 0;
    Vec2 velocity{0};
    Vec2 wishedVelocity{0};
    Motion motion = Motion::Standing;
};

struct Steering {
    Vec2 velocity;
    /// Whether the nearest body in the way is one that will not move on.
    bool isBarred = false;
};

/// Keeps bodies apart: by steering ahead of time, and by easing out of the overlaps that happen all the same.
class Avoidance {
public:
    Avoidance();
    ~Avoidance();

    /// The velocity nearest to the body's wish that runs into nobody soon, except whoever is on `goal`.
    Steering Steer(const Body& body, float maxSpeed, Vec2 goal);

    /// The shift that would free the body from its overlaps.
    Vec2 Separation(const Body& body) const;

    /// Whether the body touches another that stands on the point.
    bool TouchesOccupantOf(const Body& body, Vec2 point) const;

    SpatialGrid<Body> bodies;

private:
    std::unique_ptr<dtObstacleAvoidanceQuery> query;
};

} // namespace Vantor::Engine
