/*
 * Keeps an agent's destination and search flags, and has it registered with Navigation only while
 * it is enabled.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"

namespace Vantor::Engine {

void NavAgent::SetDestination(Vec3 point)
{
    destination = OnGround(point);
    needsSearch = true;
    hasArrived = false;
}

void NavAgent::ClearDestination()
{
    destination.reset();
    needsSearch = false;
    hasArrived = false;
    route.Clear();
}

void NavAgent::OnEnable()
{
    World::Use<Navigation>().Add(*this);
}

void NavAgent::OnDisable()
{
    World::Use<Navigation>().Remove(*this);
    // The destination is forgotten here, so an agent enabled again needs a new SetDestination call
    // before it has a goal.
    ClearDestination();
    Halt();
}

void NavAgent::Halt()
{
    velocity = wishedVelocity = plannedVelocity = Vec2(0);
    sidestep = {};
}

} // namespace Vantor::Engine
