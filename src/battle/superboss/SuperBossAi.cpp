/*
 * Drives the super boss with a two-state machine, idle and attack. Idle looks for an enemy in view
 * and falls back to the castle when its wait runs out or the player's troops are all dead. Attack
 * goes on while there is a target and returns to idle when there is none. Both actions switch
 * through `ChangeState`, which turns the wanted state into a transition event.
 */
#include "battle/superboss/SuperBossAi.h"

#include "battle/controller/BattleController.h"
#include "battle/superboss/SuperBossController.h"
#include "battle/units/Soldier.h"
#include "engine/core/Log.h"
#include "shell/core/GameController.h"

namespace Pellmark {

namespace {

constexpr float CheckEnemyInterval = 0.2f;

enum Transition { IdleToAttack, AttackToIdle };

} // namespace

void SuperBossAiBehaviour::InitFSM()
{
    fsm = FSM::Create("Super Boss FSM");
    FSMState& idle = *fsm->AddState(static_cast<int>(AiState::Idle));
    FSMState& attack = *fsm->AddState(static_cast<int>(AiState::Attack));
    idle.Add<SuperBossIdleAction>(aiController, *this);
    attack.Add<SuperBossAttackAction>(aiController, *this);
    idle.AddTransition(IdleToAttack, attack);
    attack.AddTransition(AttackToIdle, idle);
}

void SuperBossAiBehaviour::ChangeState(AiState newState)
{
    if (newState == GetCurrentState())
        return;
    // Written before the event is sent, since the state being entered may call `ChangeState`
    // itself, as idle's `OnEnter` does through `TryAttack`. Writing it afterwards could overwrite
    // that newer state.
    CurrentState = newState;
    switch (newState) {
    case AiState::Attack:
        fsm->SendEvent(IdleToAttack);
        return;
    case AiState::Idle:
        fsm->SendEvent(AttackToIdle);
        return;
    default:
        Log::Error("FSM does not contain state {}", NameOf(newState));
    }
}

SuperBossIdleAction::SuperBossIdleAction(FSMState& owner, Soldier& aiController, AIBehaviour& aiBehaviour)
    : IdleAction(owner, aiController, aiBehaviour),
      waitToAttackTime(Controller().superBossController->Settings().bossWaitToAttackTime)
{
}

void SuperBossIdleAction::OnEnter()
{
    aiController.SetAttack(false);
    aiController.SetMove(false);
    // With a target at hand the boss attacks at once, and the wait for the castle is never armed.
    if (TryAttack())
        return;
    isWaitToAttackCastle = true;
    waitTime = waitToAttackTime;
}

void SuperBossIdleAction::OnUpdate(float dt)
{
    // With a wait of 10 seconds, an enemy seen after 4 ends the wait and is attacked; if none
    // appears, the castle is attacked after 10. The early return keeps the enemy check from
    // running once the state has been left.
    if (isWaitToAttackCastle) {
        waitTime -= dt;
        if (waitTime <= 0) {
            StopWaiting();
            AttackCastle();
            return;
        }
    }
    checkEnemyInRangeTimer += dt;
    if (checkEnemyInRangeTimer > CheckEnemyInterval && TryAttack())
        StopWaiting();
}

bool SuperBossIdleAction::TryAttack()
{
    if (TargetEnemyInView()) {
        aiBehaviour.ChangeState(AiState::Attack);
        return true;
    }
    // Checked after the search for enemies, so the castle is taken without waiting only when no
    // target was found and no troops are left.
    if (Battle().IsAllAllyDead()) {
        AttackCastle();
        return true;
    }
    return false;
}

void SuperBossIdleAction::StopWaiting()
{
    isWaitToAttackCastle = false;
    waitTime = waitToAttackTime;
}

void SuperBossIdleAction::AttackCastle()
{
    // The aim comes first, because `CheckAttack` sends the boss back to idle if it finds no
    // target.
    aiController.AimAtCastle();
    aiBehaviour.ChangeState(AiState::Attack);
}

void SuperBossAttackAction::CheckAttack()
{
    // Called for its effect on the target, so its result is not used. If no enemy is in view, the
    // castle remains the target and `hasTarget` still holds.
    if (aiController.TargetType == AttackTargetType::Castle)
        TargetEnemyInView();
    const bool hasTarget = aiController.TargetType == AttackTargetType::Castle ||
                           (aiController.TargetType == AttackTargetType::Enemy && aiController.TargetEnemy);
    if (hasTarget)
        aiController.SetAttack(true);
    else
        aiBehaviour.ChangeState(AiState::Idle);
}

} // namespace Pellmark
