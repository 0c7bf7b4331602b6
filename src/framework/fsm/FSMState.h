#pragma once

#include "framework/fsm/FSMAction.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vantor::Core::Runtime {

class FSM;

/// A state of a machine: its actions in order, and where each event leads from it.
class FSMState {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}

    /// Builds an action from this state and `args`, and keeps it.
    template <class Action, class... Args>
    Action& Add(Args&&... args)
    {
        auto action = std::make_unique<Action>(*this, std::forward<Args>(args)...);
        Action& added = *action;
        ownedActions.push_back(std::move(action));
        return added;
    }

    /// Lists an action without owning it.
    void AddAction(FSMAction& action);
    const std::vector<FSMAction*>& GetActions() const { return actions; }

    void AddTransition(int eventId, FSMState& destination);
    /// Null when the event leads nowhere.
    FSMState* GetTransition(int eventId) const;
    void SendEvent(int eventId);

    int GetId() const { return id; }

private:
    int id;
    FSM& owner;
    std::map<int, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
    std::vector<std::unique_ptr<FSMAction>> ownedActions;
};

} // namespace Vantor::Core::Runtime
