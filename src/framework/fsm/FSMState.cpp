/*
 * Keeps a state's ordered action list and its map from events to destination states. An action
 * registers itself with its owner while it is being constructed, so building one is enough to list
 * it; events sent through a state go to the machine that owns it.
 */
#include "framework/fsm/FSMState.h"

#include "engine/core/Log.h"
#include "framework/fsm/FSM.h"
#include "framework/utils/TypeName.h"

#include <algorithm>

namespace Vantor::Core::Runtime {

FSMAction::FSMAction(FSMState& owner) : owner(owner)
{
    owner.AddAction(*this);
}

void FSMState::AddAction(FSMAction& action)
{
    if (std::ranges::find(actions, &action) != actions.end()) {
        Log::Warning("This state already contains {}", TypeName(typeid(action)));
        return;
    }
    if (&action.owner != this)
        Log::Warning("This state doesn't own {}", TypeName(typeid(action)));
    actions.push_back(&action);
}

void FSMState::AddTransition(int eventId, FSMState& destination)
{
    // try_emplace keeps the first destination, so a second one for the same event is logged and
    // dropped.
    if (!transitionMap.try_emplace(eventId, &destination).second)
        Log::Error("state {0} already contains transition for {1}", id, eventId);
}

FSMState* FSMState::GetTransition(int eventId) const
{
    const auto found = transitionMap.find(eventId);
    return found != transitionMap.end() ? found->second : nullptr;
}

void FSMState::SendEvent(int eventId)
{
    owner.SendEvent(eventId);
}

} // namespace Vantor::Core::Runtime
