/*
 * Moves a crowd of agents over the walkable area, one step at a time. Each step first takes stock
 * of every agent as a body, then hands the avoiding ones to the avoidance, and only then lets them
 * plan, walk or ease apart. The bodies keep the positions from the start of the step, even as the
 * agents themselves move. Arrivals are flagged on the way and reported once everyone has moved.
 */
#include "engine/navigation/Navigation.h"

#include "engine/scene/Entity.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vantor::Engine {
namespace {

/// Agents take turns to steer, each once in this many steps.
constexpr std::uint32_t PlanningCycle = 4;
constexpr float ArrivalDistance = 0.1f;
/// When the bodies would cover more than this share of the ground they all draw in, and the crowd still flows.
constexpr float MaxCover = 0.4f;

// The share of the remaining difference that is made up in a second.
constexpr float Acceleration = 10;
constexpr float SeparationRate = 18;
constexpr float TurnRate = 9;

/// In units a second.
constexpr float MaxSeparationSpeed = 1.5f;
/// How much an agent looks where it wants to go rather than where it is going, which keeps a blocked one steady.
constexpr float WishInHeading = 0.5f;

Vec2 Limited(Vec2 vector, float maxLength)
{
    // The division is reached only when the length exceeds maxLength, so a zero vector comes back
    // as it is.
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

// At a rate of 10 a step of 0.02 s makes up 0.2 of the difference. The cap keeps steps longer than
// 1 / rate from overshooting the target.
float ShareIn(float dt, float rate)
{
    return std::min(rate * dt, 1.0f);
}

} // namespace

void Navigation::Build(const GroundPlan& plan)
{
    area = std::make_unique<WalkableArea>(plan);
    // Routes hold a plain pointer to the area just replaced. Those under way are marked here, and
    // Enlist searches again as soon as canSearch allows it.
    agents.ForEach([](NavAgent& agent) {
        agent.needsSearch |= agent.route.IsUnderWay();
        agent.route.Clear();
    });
}

void Navigation::Add(NavAgent& agent)
{
    // Deals out the turns 0, 1, 2, 3, 0 and so on, which spreads the steering evenly over the
    // steps.
    agent.turn = agentsAdded++ % PlanningCycle;
    agents.Add(agent);
}

void Navigation::Step(float dt)
{
    if (dt <= 0)
        return;
    ++steps;
    members.clear();
    agents.ForEach([this](NavAgent& agent) { Enlist(agent); });
    PlaceBodies();

    for (auto& [agent, body] : members) {
        // An agent without a wish has just set out, so it plans at once instead of waiting up to
        // three steps for its turn.
        if (body.motion == Body::Motion::Walking && (IsTurnOf(*agent) || agent->wishedVelocity == Vec2(0)))
            Plan(*agent, body, dt);
        if (body.motion == Body::Motion::Walking)
            Walk(*agent, body, dt);
        else
            Stand(*agent, body, dt);
    }

    // Last, because a listener may do anything to any agent.
    for (const auto& [agent, body] : members) {
        if (std::exchange(agent->hasArrived, false))
            agent->onDestinationReached();
    }
}

void Navigation::Enlist(NavAgent& agent)
{
    const Entity& entity = agent.GetEntity();
    const Vec2 position = OnGround(entity.Position());
    // Place stores the position it has set, so a difference here means that something else has
    // moved the entity since the last step.
    const bool wasCarried = std::exchange(agent.position, position) != position;
    // The destination is read unchecked, so it must be set whenever needsSearch is.
    if (agent.needsSearch && agent.canSearch) {
        agent.needsSearch = false;
        agent.route.Plan(area.get(), position, *agent.destination);
    } else if (wasCarried && agent.route.IsUnderWay()) {
        agent.route.Plan(area.get(), position, agent.route.End());
    }

    const bool isWalking = agent.IsWalking() && agent.maxSpeed > 0;
    // Comes before the body is filled in, which takes the velocities as Halt leaves them.
    if (!isWalking)
        agent.Halt();
    using enum Body::Motion;
    members.push_back({&agent,
                       {.position = position,
                        .radius = agent.radius * entity.Scale().x,
                        .bottom = agent.altitude,
                        .top = agent.altitude + agent.height,
                        .id = static_cast<std::uint32_t>(members.size()),
                        .velocity = agent.velocity,
                        .wishedVelocity = agent.wishedVelocity,
                        .motion = isWalking    ? Walking
                                  : wasCarried ? Carried
                                               : Standing}});
}

void Navigation::PlaceBodies()
{
    float covered = 0;
    for (const auto& [agent, body] : members)
        covered += agent->avoidsOthers ? glm::pi<float>() * body.radius * body.radius : 0;
    const float room = area ? area->Size() * MaxCover : covered;
    // Area grows with the square of the radius, hence the root. With room for 40 and 160 covered,
    // the radii are halved and the bodies cover 40. Without an area, room equals covered and
    // nothing shrinks.
    const float squeeze = covered > room ? std::sqrt(room / covered) : 1;

    avoidance.bodies.Clear();
    for (auto& [agent, body] : members) {
        body.radius *= squeeze;
        if (agent->avoidsOthers)
            avoidance.bodies.Add(body);
    }
    avoidance.bodies.Sort();
}

bool Navigation::IsTurnOf(const NavAgent& agent) const
{
    // An agent with turn 2 steers in steps 2, 6, 10 and so on.
    return steps % PlanningCycle == agent.turn;
}

void Navigation::Plan(NavAgent& agent, Body& body, float dt)
{
    agent.wishedVelocity = Normalized(agent.route.NextCorner() - body.position) * agent.maxSpeed;
    // Stands for agents that avoid no one; for the others steering replaces it below.
    agent.plannedVelocity = agent.wishedVelocity;
    if (!agent.avoidsOthers)
        return;

    // Only the body gets the bent wish. The agent keeps the straight one, against which the
    // sidestep measures how far it is held up.
    body.wishedVelocity = agent.sidestep.Bend(agent.wishedVelocity);
    const Steering steering = avoidance.Steer(body, agent.maxSpeed, agent.route.End());
    agent.plannedVelocity = steering.velocity;
    // The sidestep hears from an agent once in a cycle, so it is told of four steps: 0.08 s when a
    // step takes 0.02 s.
    agent.sidestep.Observe(agent.wishedVelocity, steering, dt * PlanningCycle);
    // Reaching whoever occupies the end counts as arriving, or a crowd would push towards one
    // point forever. While a search is pending, the end belongs to an outdated route.
    agent.hasArrived = !agent.needsSearch && avoidance.TouchesOccupantOf(body, agent.route.End());
}

void Navigation::Walk(NavAgent& agent, const Body& body, float dt)
{
    agent.velocity = Limited(Lerp(agent.velocity, agent.plannedVelocity, ShareIn(dt, Acceleration)), agent.maxSpeed);
    Vec2 step = agent.velocity * dt;
    // Separation goes into the step and not the velocity, so a push leaves no momentum behind.
    if (agent.avoidsOthers)
        step += Limited(avoidance.Separation(body) * ShareIn(dt, SeparationRate),
                        (MaxSeparationSpeed + agent.maxSpeed) * dt);

    const float stride = agent.maxSpeed * dt;
    Place(agent, agent.route.Move(body.position, step, stride));
    Turn(agent, dt);

    // A fast agent could leap back and forth over a fixed distance. At speed 6 and 0.05 s the
    // stride is 0.3, which then counts as near enough.
    const bool isAtEnd = glm::distance(agent.position, agent.route.End()) <= std::max(ArrivalDistance, stride);
    agent.hasArrived |= isAtEnd && !agent.needsSearch;
    if (isAtEnd || agent.hasArrived)
        agent.route.Clear();
}

/// Agents that have come to stand inside each other, as at a gate, ease apart.
void Navigation::Stand(NavAgent& agent, const Body& body, float dt)
{
    constexpr float Negligible = 0.01f;
    if (body.motion != Body::Motion::Standing || !agent.avoidsOthers)
        return;
    const Vec2 separation = avoidance.Separation(body);
    // Without this threshold a standing crowd would never quite settle.
    if (glm::length(separation) < Negligible)
        return;
    const Vec2 step = Limited(separation * ShareIn(dt, SeparationRate), MaxSeparationSpeed * dt);
    const Vec2 target = body.position + step;
    if (area && !area->Contains(target))
        return;
    Place(agent, target);
    // Place has updated agent.position, so Enlist will not notice this move. The route has to be
    // planned from the new spot here.
    if (agent.route.IsUnderWay())
        agent.route.Plan(area.get(), agent.position, agent.route.End());
}

void Navigation::Place(NavAgent& agent, Vec2 position)
{
    Entity& entity = agent.GetEntity();
    entity.SetPosition({position.x, entity.Position().y, position.y});
    // Read back, since a parent's transform rounds it.
    agent.position = OnGround(entity.Position());
}

void Navigation::Turn(NavAgent& agent, float dt)
{
    // A blocked agent with no velocity still has half its wish to face. When both are zero it
    // keeps its rotation, since there is no direction to turn to.
    const Vec2 heading = agent.velocity + agent.wishedVelocity * WishInHeading;
    if (heading == Vec2(0))
        return;
    Entity& entity = agent.GetEntity();
    // With x first the angle is measured from the z axis, so (0, 1) gives no turn and (1, 0) a
    // quarter turn.
    const Quat to = glm::angleAxis(std::atan2(heading.x, heading.y), Axis::Up);
    entity.SetRotation(Blend(entity.Rotation(), to, ShareIn(dt, TurnRate)));
}

} // namespace Vantor::Engine
