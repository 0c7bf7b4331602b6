/*
 * Chooses what a soldier goes for, walks it there and judges whether it can strike. TargetType
 * decides between the castle and TargetEnemy, and the range, turning and walking methods branch on
 * it. A walk starts in MoveTo and ends in OnTargetReached, which hands over to the attack state;
 * isOnTarget links the two.
 */
#include "battle/ai/AIBehaviour.h"
#include "battle/castle/Castle.h"
#include "battle/controller/BattleController.h"
#include "battle/units/AnimatorParamerter.h"
#include "battle/units/Soldier.h"
#include "battle/units/Targeting.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace Pellmark {

namespace {

constexpr std::size_t MostScanned = 40;
/// Lobbed shots aim this many seconds ahead of a walker.
constexpr float LeadTime = 0.25f;

} // namespace

// Looks only within view range. When nobody is found the earlier target stays, so callers can't
// read a null TargetEnemy as the result of this search.
void Soldier::GetTargetEnemy()
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): scratch for the query, which fills what it returns
    std::array<Collider*, MostScanned> inRangeColliders;
    if (Soldier* nearest = FindNearestSoldier(Position(), Info.viewRange, Side::Against(Team), inRangeColliders))
        TargetEnemy = nearest;
}

// Searches the whole opposing list regardless of distance. The return value tells whether this
// search found someone, as TargetEnemy may still hold an older target when it fails.
bool Soldier::TryTargetEnemyOnField()
{
    Soldier* nearest =
        FindNearestSoldier(Position(), Team == TeamType::Player ? Battle().Enemies() : Battle().Allies());
    if (nearest)
        TargetEnemy = nearest;
    return nearest != nullptr;
}

bool Soldier::ShouldAttackCastle()
{
    return Battle().battleType != BattleType::SuperBoss;
}

// Keeps a target point that was already picked, whereas SetMoveCastle asks the castle for one at
// every walk.
void Soldier::AimAtCastle()
{
    TargetType = AttackTargetType::Castle;
    if (!trnCastle)
        trnCastle = &TargetCatsle->TargetPoint();
}

// Two bodies can't get closer than their radii allow, so the sum of the radii is the least range
// against an enemy. With radii of 0.4 and 0.6 and an attack range of 0.5, the result is 1.
float Soldier::GetAttackRange() const
{
    return TargetEnemy ? std::max(r + TargetEnemy->r, Info.attackRange) : Info.attackRange;
}

bool Soldier::isTargetInAttackRange() const
{
    if (TargetType == AttackTargetType::Castle && trnCastle)
        return glm::distance(Position(), trnCastle->Position()) < Info.attackRange;
    if (TargetType == AttackTargetType::Enemy && TargetEnemy)
        return glm::distance(Position(), TargetEnemy->Position()) < GetAttackRange();
    return false;
}

void Soldier::LookAtTarget()
{
    // A frozen soldier keeps the facing it had.
    if (isFrozen)
        return;
    if (TargetType == AttackTargetType::Castle) {
        AimAtCastle();
        TurnTowards(GetEntity(), trnCastle->Position());
    } else if (TargetType == AttackTargetType::Enemy && TargetEnemy) {
        TurnTowards(GetEntity(), TargetEnemy->Position());
    }
}

// The lead follows the soldier's own facing and speed, and is zero unless it is walking in battle.
// At a move speed of 2 it is 0.5 ahead.
Vec3 Soldier::GetAttackOffset() const
{
    const bool isWalking = IsInBattle && AiBehaviour->GetCurrentState() == AiState::Move;
    return isWalking ? GetEntity().Forward() * Info.moveSpeed * LeadTime : Vec3(0);
}

void Soldier::SetMove(bool isMove)
{
    isMoving = isMove;
    animator.SetBool(AnimatorParamerter::Move, isMove);
    RefreshMobility();
}

// Freezing stops the movement but not the path search. Since isMoving is left alone, a thawed
// soldier walks on without a new order.
void Soldier::RefreshMobility()
{
    pathFinder.canSearch = isMoving;
    pathFinder.canMove = isMoving && !isFrozen;
}

void Soldier::MoveTo(Vec3 destination)
{
    SetMove(true);
    pathFinder.SetDestination(destination);
    isOnTarget = false;
}

void Soldier::MoveToTarget()
{
    if (TargetType == AttackTargetType::Castle)
        SetMoveCastle();
    else if (TargetEnemy)
        MoveTo(TargetEnemy->Position());
}

void Soldier::SetMoveCastle()
{
    trnCastle = &TargetCatsle->TargetPoint();
    MoveTo(trnCastle->Position());
}

// One arrival starts one attack, however often it is reported. MoveTo clears isOnTarget and so
// readies the next arrival.
void Soldier::OnTargetReached()
{
    if (isOnTarget || !IsInBattle)
        return;
    // Set first: an attack that finds its target out of range starts a new walk, which clears it again.
    isOnTarget = true;
    AiBehaviour->ChangeState(AiState::Attack);
}

void Soldier::SetAttack(bool isAttack)
{
    animator.SetBool(AnimatorParamerter::Attack, isAttack);
}

} // namespace Pellmark
