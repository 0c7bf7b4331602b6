#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/navigation/Route.h"
#include "engine/navigation/Sidestep.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

#include <optional>

namespace Vantor::Engine {

/// Walks its entity to a destination, round walls and other agents, and turns it to face the way it goes.
///
/// The entity may be moved by anything else at any time, by a tween for instance; the agent goes on from there.
/// An agent that is not walking is an obstacle which walkers cannot shove.
class NavAgent : public Component {
public:
    using Component::Component;

    /// A point outside the walkable area stands for the nearest one inside. Height is ignored.
    void SetDestination(Vec3 point);
    void ClearDestination();

    /// Allowed to move, with somewhere to go.
    bool IsWalking() const { return canMove && route.IsUnderWay(); }
    Vec3 Velocity() const { return {velocity.x, 0, velocity.y}; }

    /// Once for each destination: on getting there, or on touching an agent that stands on it.
    Signal<> onDestinationReached;

    float maxSpeed = 1;
    /// Multiplied by the entity's scale.
    float radius = 0.2f;
    /// Agents mind each other only where their spans from `altitude` to `altitude + height` meet: give flyers an
    /// altitude above the walkers' height. Neither moves the entity.
    float altitude = 0;
    float height = 1;
    bool canMove = true;
    /// While false, a new destination waits and the agent keeps to its old route.
    bool canSearch = true;
    /// While false, it passes through other agents and they through it.
    bool avoidsOthers = true;

private:
    friend class Navigation;
    friend class Roster<NavAgent>;

    void OnEnable() override;
    void OnDisable() override;
    void Halt();

    Route route;
    Sidestep sidestep;
    std::optional<Vec2> destination;
    bool needsSearch = false;
    bool hasArrived = false;

    /// Where the last step left it; anything else means that it was carried.
    Vec2 position{0};
    Vec2 velocity{0};
    /// Straight along the route.
    Vec2 wishedVelocity{0};
    /// The wish, bent round the neighbours.
    Vec2 plannedVelocity{0};
    /// The step of the planning cycle in which it plans.
    std::uint32_t turn = 0;
    std::size_t rosterIndex = 0;
};

} // namespace Vantor::Engine
