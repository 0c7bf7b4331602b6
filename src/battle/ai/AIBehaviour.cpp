/*
 * Passes updates, state queries and disposal on to the state machine, holding updates back while
 * the behaviour is stopped.
 */
#include "battle/ai/AIBehaviour.h"

#include "framework/fsm/FSM.h"

namespace Pellmark {

void AIBehaviour::Update(float dt)
{
    if (isCalculating)
        fsm->Update(dt);
}

AiState AIBehaviour::GetCurrentState() const
{
    return static_cast<AiState>(fsm->GetCurrentState());
}

void AIBehaviour::Dispose()
{
    fsm->Destroy();
}

} // namespace Pellmark
