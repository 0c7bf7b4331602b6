/*
 * Builds the soldier's state machine with one action for each state, starts it in Idle and filters
 * each request to change state.
 */
#include "battle/ai/SoldierAiBehaviour.h"

#include "battle/ai/SoldierActions.h"
#include "engine/core/Log.h"

namespace Pellmark {

void SoldierAiBehaviour::InitFSM()
{
    fsm = FSM::Create("Soldier FSM");
    AddState<IdleAction>(AiState::Idle);
    AddState<AttackAction>(AiState::Attack);
    AddState<MoveAction>(AiState::Move);
}

void SoldierAiBehaviour::StartCalculating()
{
    AIBehaviour::StartCalculating();
    fsm->Start(static_cast<int>(AiState::Idle));
}

void SoldierAiBehaviour::ChangeState(AiState newState)
{
    // A state that asks for itself is not left and entered again, so its timers run on.
    if (newState == GetCurrentState())
        return;
    if (IndexOf(newState) < states.size() && states[newState])
        fsm->ChangeToState(*states[newState]);
    else
        Log::Error("FSM does not contain state {}", NameOf(newState));
}

} // namespace Pellmark
