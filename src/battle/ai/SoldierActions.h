#pragma once

#include "battle/ai/AIBehaviour.h"
#include "engine/core/Math.h"
#include "framework/fsm/FSMAction.h"

namespace Pellmark {

/// What a unit does in one state of its AI.
class SoldierAction : public FSMAction {
public:
    SoldierAction(FSMState& owner, Soldier& aiController, AIBehaviour& aiBehaviour)
        : FSMAction(owner), aiController(aiController), aiBehaviour(aiBehaviour)
    {
    }

protected:
    /// Looks around, and makes the enemy it then holds the target. False when it holds none.
    bool TargetEnemyInView();

    Soldier& aiController;
    AIBehaviour& aiBehaviour;
};

/// Stops, looks around and chooses a target.
class IdleAction : public SoldierAction {
public:
    using SoldierAction::SoldierAction;

    void OnEnter() override;

private:
    bool isFirstIdle = true;
};

/// Walks to the target, and twice a second checks whether it is in range, stuck, or has something better to fight.
class MoveAction : public SoldierAction {
public:
    using SoldierAction::SoldierAction;

    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    bool HasTarget() const;
    void CheckRange();

    float timer = 0;
    Vec3 lastCheckPos{0};
};

/// Stands and keeps the attack clip playing while the target is in range. The clip's event deals the damage.
class AttackAction : public SoldierAction {
public:
    using SoldierAction::SoldierAction;

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

protected:
    virtual void CheckAttack();

private:
    float attackTimer = 0;
};

} // namespace Pellmark
