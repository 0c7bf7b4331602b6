#pragma once

#include "framework/singleton/Singleton.h"
#include "framework/tick/ITickable.h"

#include <deque>
#include <vector>

namespace Vantor::Core::Runtime {

/// The one loop over a battle's many small objects: kinds in the order they first came, and within a kind the order
/// of adding. Removing one at or before the walk's place makes the next of its kind miss that frame.
class TickManager : public Singleton<TickManager> {
public:
    explicit TickManager(Entity& entity) : Singleton(entity, Persistence::AcrossScenes) {}

    int SetUpOrder() const override { return -4997; }

    /// It must be removed before it is destroyed.
    void AddTickable(ITickable& tickable);
    void RemoveTickable(ITickable& tickable);

private:
    struct Group {
        TickKind kind;
        std::vector<ITickable*> tickables;
    };

    void OnUpdate(float dt) override;

    Group* FindGroup(TickKind kind);

    /// A deque, so that a kind added during the walk moves none of the others.
    std::deque<Group> groups;
};

} // namespace Vantor::Core::Runtime
