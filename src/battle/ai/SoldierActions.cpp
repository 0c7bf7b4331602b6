/*
 * Runs the decisions of a unit's AI, split over three states that hand over to each other through
 * ChangeState. Idle picks a target, Move closes in on it, and Attack keeps hitting it or goes back
 * to Move once it is out of range. The target is held by the soldier and not by the states, so
 * each state acts on what an earlier one chose.
 */
#include "battle/ai/SoldierActions.h"

#include "battle/units/Soldier.h"

#include <utility>

namespace Pellmark {

namespace {

constexpr float MoveCheckInterval = 0.5f;
/// A walker that gets no further than this between two checks is stuck.
constexpr float StuckDistance = 0.3f;
constexpr float AttackCheckInterval = 0.2f;

} // namespace

bool SoldierAction::TargetEnemyInView()
{
    aiController.GetTargetEnemy();
    if (!aiController.TargetEnemy)
        return false;
    // Set only on success: a unit bound for the castle that sees nobody keeps that aim.
    aiController.TargetType = AttackTargetType::Enemy;
    return true;
}

void IdleAction::OnEnter()
{
    aiController.SetAttack(false);
    aiController.SetMove(false);
    if (TargetEnemyInView()) {
        aiBehaviour.ChangeState(AiState::Attack);
    } else if (isFirstIdle || Soldier::ShouldAttackCastle()) {
        isFirstIdle = false;
        aiController.AimAtCastle();
        aiBehaviour.ChangeState(aiController.isTargetInAttackRange() ? AiState::Attack : AiState::Move);
    }
}

void MoveAction::OnEnter()
{
    // The action outlives a visit to its state, so an old time or position would spoil the first
    // check for being stuck.
    timer = 0;
    lastCheckPos = aiController.Position();
    if (HasTarget())
        aiController.MoveToTarget();
    else
        aiBehaviour.ChangeState(AiState::Idle);
}

void MoveAction::OnUpdate(float dt)
{
    timer += dt;
    if (timer <= MoveCheckInterval)
        return;
    timer = 0;
    const Vec3 position = aiController.Position();
    // The exchange stores the new position and returns the old one. A unit has to cover more than
    // 0.3 in a little over half a second, so one slower than about 0.6 per second counts as stuck.
    const bool isStuck = glm::distance(std::exchange(lastCheckPos, position), position) <= StuckDistance;
    if (isStuck || !HasTarget())
        aiBehaviour.ChangeState(AiState::Idle);
    else
        CheckRange();
}

bool MoveAction::HasTarget() const
{
    return aiController.TargetType == AttackTargetType::Castle ||
           (aiController.TargetType == AttackTargetType::Enemy && aiController.TargetEnemy);
}

void MoveAction::CheckRange()
{
    // Read before TargetEnemyInView, which may turn the target type to Enemy.
    const bool wasBoundForCastle = aiController.TargetType == AttackTargetType::Castle;
    if (wasBoundForCastle)
        TargetEnemyInView();

    if (aiController.isTargetInAttackRange())
        aiBehaviour.ChangeState(AiState::Attack);
    else if (wasBoundForCastle)
        aiController.SetMoveCastle(); // It turns to an enemy that it has just seen at the next check.
    else
        aiController.MoveToTarget();
}

void AttackAction::OnEnter()
{
    aiController.SetMove(false);
    attackTimer = 0;
    CheckAttack();
}

void AttackAction::OnUpdate(float dt)
{
    attackTimer += dt;
    if (attackTimer <= AttackCheckInterval)
        return;
    attackTimer = 0;
    aiController.LookAtTarget();
    CheckAttack();
}

void AttackAction::OnExit()
{
    // Without this the unit would go on attacking while it walks.
    aiController.SetAttack(false);
}

void AttackAction::CheckAttack()
{
    // One that can do nothing to the castle would stand there for good: it goes after any enemy left on the field.
    if (aiController.TargetType == AttackTargetType::Castle && !aiController.CanHurtCastles() &&
        aiController.TryTargetEnemyOnField())
        aiController.TargetType = AttackTargetType::Enemy;

    if (aiController.TargetType == AttackTargetType::None)
        aiBehaviour.ChangeState(AiState::Idle);
    else if (aiController.isTargetInAttackRange())
        aiController.SetAttack(true);
    else
        aiBehaviour.ChangeState(AiState::Move);
}

} // namespace Pellmark
