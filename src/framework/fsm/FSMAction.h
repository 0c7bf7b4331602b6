#pragma once

#include "framework/Prelude.h"

namespace Vantor::Core::Runtime {

class FSMState;

/// One thing that a state does. Made by FSMState::Add, which passes the state first.
class FSMAction {
public:
    /// Joins the end of the state's list.
    explicit FSMAction(FSMState& owner);
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;
    virtual ~FSMAction() = default;

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

    FSMState& owner;
};

} // namespace Vantor::Core::Runtime
