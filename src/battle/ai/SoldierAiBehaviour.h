#pragma once

#include "battle/ai/AIBehaviour.h"
#include "engine/core/Enums.h"
#include "framework/fsm/FSM.h"

namespace Pellmark {

/// Fights the nearest enemy in view, or else marches on the castle.
class SoldierAiBehaviour : public AIBehaviour {
public:
    using AIBehaviour::AIBehaviour;

    void StartCalculating() override;
    /// A state that this machine was not given is logged.
    void ChangeState(AiState newState) override;

protected:
    void InitFSM() override;

    /// Gives the machine a state with its one action.
    template <class Action>
    void AddState(AiState id)
    {
        states[id] = fsm->AddState(static_cast<int>(id));
        states[id]->template Add<Action>(aiController, *this);
    }

private:
    EnumArray<AiState, FSMState*> states{};
};

} // namespace Pellmark
