/*
 * Declares the base of a unit's thinking: a derived class builds the state machine and changes its
 * states, while this class decides whether updates reach it.
 */
#pragma once

#include "shell/core/Prelude.h"

#include <array>
#include <memory>

namespace Vantor::Core::Runtime {
class FSM;
}

namespace Pellmark {

class Soldier;

// The state machine's current state is cast straight to this type, so its state numbers must
// follow this order.
enum class AiState { Idle, Move, Attack };

constexpr auto EnumNames(AiState)
{
    // In the same order as the enumerators.
    return std::array{"Idle", "Move", "Attack"};
}

/// The state machine that thinks for one unit, for one life.
class AIBehaviour {
public:
    explicit AIBehaviour(Soldier& aiController) : aiController(aiController) {}
    AIBehaviour(const AIBehaviour&) = delete;
    AIBehaviour& operator=(const AIBehaviour&) = delete;
    virtual ~AIBehaviour() = default;

    // Kept apart from the constructor, where a call to the derived InitFSM would not be possible.
    void Init() { InitFSM(); }
    virtual void StartCalculating() { isCalculating = true; }
    void Update(float dt);
    virtual void ChangeState(AiState newState) = 0;
    AiState GetCurrentState() const;

    void Stop() { isCalculating = false; }
    virtual void Dispose();

protected:
    virtual void InitFSM() = 0;

    Soldier& aiController;
    // Empty until InitFSM sets it; GetCurrentState and Dispose use it without a check, so Init
    // comes first.
    std::shared_ptr<FSM> fsm;

private:
    bool isCalculating = false;
};

} // namespace Pellmark
