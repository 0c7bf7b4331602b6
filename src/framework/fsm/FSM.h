#pragma once

#include "framework/fsm/FSMState.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vantor::Core::Runtime {

enum class StateActionType : std::uint8_t { OnEnter = 1, OnExit, OnUpdate, OnDestroy };

/// A state machine with integer ids. An action that changes the state ends the hook run it is in, and one that makes
/// the owner drop the machine finds it whole until the call returns.
///
///     fsm = FSM::Create("Soldier");
///     fsm->AddState(Idle)->Add<IdleAction>(unit, *this);
///     fsm->Start(Idle);
class FSM : public std::enable_shared_from_this<FSM> {
    struct Key {};

public:
    static std::shared_ptr<FSM> Create(std::string name) { return std::make_shared<FSM>(Key{}, std::move(name)); }

    FSM(Key, std::string name) : name(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    /// Null when the id is taken.
    FSMState* AddState(int id);

    void Start(int stateId);
    void Update(float dt);
    /// Runs the current state's destroy hooks; the state stays current.
    void Destroy();

    void SendEvent(int eventId);
    /// Where the event leads from the current state, or null.
    FSMState* ResolveTransition(int eventId) const;
    void ChangeToState(FSMState& state);

    // These run a state's hooks without making it, or ceasing to be, the current one.
    void EnterState(FSMState& state) { ProcessStateAction(state, StateActionType::OnEnter); }
    void ExitState(FSMState& state) { ProcessStateAction(state, StateActionType::OnExit); }

    /// 0 when there is none.
    int GetCurrentState() const { return currentState ? currentState->GetId() : 0; }
    int GetPreviousState() const { return previousState ? previousState->GetId() : 0; }

private:
    void ProcessStateAction(FSMState& state, StateActionType type, float dt = 0);

    std::string name;
    std::map<int, FSMState> stateMap;
    FSMState* currentState = nullptr;
    FSMState* previousState = nullptr;
};

} // namespace Vantor::Core::Runtime
