/*
 * Runs a state machine whose states hold lists of actions. Start and SendEvent find a state and
 * hand it to ChangeToState, which runs the old state's exit hooks, switches, then runs the new
 * one's enter hooks. Every hook run goes through ProcessStateAction.
 */
#include "framework/fsm/FSM.h"

#include "engine/core/Log.h"

#include <utility>

namespace Vantor::Core::Runtime {

namespace {

void RunHook(FSMAction& action, StateActionType type, float dt)
{
    switch (type) {
    case StateActionType::OnEnter:
        return action.OnEnter();
    case StateActionType::OnExit:
        return action.OnExit();
    case StateActionType::OnUpdate:
        return action.OnUpdate(dt);
    case StateActionType::OnDestroy:
        return action.OnDestroy();
    }
}

} // namespace

FSMState* FSM::AddState(int id)
{
    const auto [entry, isNew] = stateMap.try_emplace(id, id, *this);
    if (isNew)
        return &entry->second;
    Log::Warning("The FSM already contains: {}", id);
    return nullptr;
}

void FSM::Start(int stateId)
{
    if (const auto found = stateMap.find(stateId); found != stateMap.end())
        ChangeToState(found->second);
    else
        Log::Warning("The FSM doesn't contain: {}", stateId);
}

void FSM::Update(float dt)
{
    if (currentState)
        ProcessStateAction(*currentState, StateActionType::OnUpdate, dt);
}

void FSM::Destroy()
{
    if (currentState)
        ProcessStateAction(*currentState, StateActionType::OnDestroy);
}

void FSM::SendEvent(int eventId)
{
    if (FSMState* destination = ResolveTransition(eventId))
        ChangeToState(*destination);
    else
        Log::Warning("The current state has no transition for event {}", eventId);
}

FSMState* FSM::ResolveTransition(int eventId) const
{
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::ChangeToState(FSMState& state)
{
    // Spans both hook runs, as an exit action may drop the last outside reference. The machine
    // must be owned by a shared_ptr.
    const std::shared_ptr<FSM> keptAlive = shared_from_this();
    if (currentState)
        ExitState(*currentState);
    // Switched before the enter hooks, so an event sent from OnEnter is resolved from the new
    // state.
    previousState = std::exchange(currentState, &state);
    EnterState(state);
}

void FSM::ProcessStateAction(FSMState& state, StateActionType type, float dt)
{
    const std::shared_ptr<FSM> keptAlive = shared_from_this();
    // Compared with the current state at the start, not with `state`, which may be a different
    // one.
    const FSMState* const currentAtStart = currentState;
    for (std::size_t i = 0; i < state.GetActions().size() && currentState == currentAtStart; ++i)
        RunHook(*state.GetActions()[i], type, dt);
}

} // namespace Vantor::Core::Runtime
