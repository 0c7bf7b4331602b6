#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <cstdint>

namespace Vantor::Engine {

class Entity;

/// A piece of behaviour on an entity, made by Entity::Add. The constructor wires it to its neighbours; the hooks
/// tell it what happens to it.
class Component : public Tracked {
public:
    explicit Component(Entity& entity) : entity(entity) {}
    virtual ~Component() = default;

    Entity& GetEntity() const { return entity; }

    /// Switches the whole entity, children included.
    void SetActive(bool isActive);

    /// Switches this component alone. Its routines go on.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return enabled; }

    /// Enabled, on an entity that is active along with all its ancestors: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    /// Runs the routine at once up to its first wait. It dies when this entity is deactivated, and on an inactive
    /// entity it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// A routine that waits and then makes one call.
    RoutineHandle After(float seconds, Callback<> call);

    /// Changes whenever this component's routines are stopped.
    std::uint32_t RoutineEpoch() const { return routineEpoch; }

    /// A lower value is created, started and updated before a higher one; equal ones go in the order they were added.
    virtual int SetUpOrder() const { return 0; }

protected:
    /// Once, active or not: when it is added, or, in a scene that is being built, when that scene activates.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// The entity has been switched off. Unlike OnDisable, this reaches a disabled component too.
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}

private:
    friend class Entity;
    friend class World;

    // A component that does not override these takes itself off the per-frame lists at their first call.
    virtual void OnUpdate(float /*dt*/) { hasUpdate = false; }
    virtual void OnLateUpdate(float /*dt*/) { hasLateUpdate = false; }

    void Create();
    void RefreshRunning();

    Entity& entity;
    std::uint64_t sequence = 0;
    std::uint32_t routineEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
};

} // namespace Vantor::Engine
