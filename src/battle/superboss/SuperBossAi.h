#pragma once

#include "battle/ai/SoldierActions.h"
#include "battle/ai/SoldierAiBehaviour.h"

namespace Pellmark {

/// The super boss's mind: it stands and attacks, or stands and waits. It never walks.
class SuperBossAiBehaviour : public SoldierAiBehaviour {
public:
    using SoldierAiBehaviour::SoldierAiBehaviour;

    /// Only Idle and Attack are known; any other is logged.
    void ChangeState(AiState newState) override;

    AiState CurrentState = AiState::Idle;

protected:
    void InitFSM() override;
};

/// Waits for the player's troops to come into view, and goes for the castle when they are slow to, or all are dead.
class SuperBossIdleAction : public IdleAction {
public:
    SuperBossIdleAction(FSMState& owner, Soldier& aiController, AIBehaviour& aiBehaviour);

    void OnEnter() override;
    void OnUpdate(float dt) override;

    bool isWaitToAttackCastle = false;
    /// Seconds left.
    float waitTime = 0;
    /// It is never reset, so after the first moments of idling the boss looks about on every frame.
    float checkEnemyInRangeTimer = 0;
    const float waitToAttackTime;

private:
    /// Goes for an enemy in view, or for the castle once nobody is left to defend it. False when there is neither.
    bool TryAttack();
    void StopWaiting();
    void AttackCastle();
};

/// Keeps attacking whatever it has, turning from the castle to any enemy that comes into view.
class SuperBossAttackAction : public AttackAction {
public:
    using AttackAction::AttackAction;

protected:
    void CheckAttack() override;
};

} // namespace Pellmark
