/*
 * Turns the switches on a component and its entity into hook calls. RefreshRunning derives one
 * running state from created, enabled and the entity's activity, and calls a hook only when that
 * state changes. Routines are handed on to the world's scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace Vantor::Engine {

namespace {

Routine CoAfter(float seconds, Callback<> call)
{
    co_await Seconds(seconds);
    call();
}

} // namespace

void Component::SetActive(bool isActive)
{
    entity.SetActive(isActive);
}

void Component::SetEnabled(bool isEnabled)
{
    enabled = isEnabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!entity.IsActiveInTree())
        return {};
    return World::Use<RoutineScheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Callback<> call)
{
    return StartRoutine(CoAfter(seconds, std::move(call)));
}

void Component::Create()
{
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning()
{
    const bool shouldRun = created && enabled && entity.IsActiveInTree();
    if (running == shouldRun)
        return;
    // Set before the hook, so that a hook that switches the component again is compared against
    // the new state.
    running = shouldRun;
    if (running && !started)
        World::Current().QueueStart(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

} // namespace Vantor::Engine
