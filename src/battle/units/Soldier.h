#pragma once

#include "battle/effects/SpecialEffect.h"
#include "battle/units/Combat.h"
#include "battle/units/SoldierUnitInfo.h"
#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"
#include "framework/tick/TickableBehaviour.h"

#include <memory>

namespace Vantor::Engine {
class Animator;
class ModelRenderer;
class NavAgent;
} // namespace Vantor::Engine

namespace Pellmark {

class AIBehaviour;
class Castle;
class ProgressBarSprite;
struct SoldierDeadEvent;
struct UnitTemplate;
struct WaveFinishEvent;

enum class AttackTargetType : std::uint8_t { None, Enemy, Castle };

/// A boss shows its hit points and fires larger shots.
enum class UnitRank { Regular, Boss };

/// A pooled unit of either side. It steps on to the field, fights as its AI directs, and dies or sees the end of the
/// battle. The kinds add the way it deals damage.
class Soldier : public TickableBehaviour, public IAttackable, public IDamageDealer {
public:
    Soldier(Entity& entity, const UnitTemplate& build, std::string_view modelName);
    ~Soldier() override;

    // Life: Soldier.cpp

    /// Readies a unit fresh from the pool.
    virtual void SetInfo(int level, const SoldierUnitData& data, TeamType teamType, SoldierType type, UnitRank rank);
    /// Scales a boss, and with it its footprint and its stride.
    void SetSize(float size);
    /// Triples the reach of a melee boss.
    void SetAttackRange();
    /// Steps forward out of the gate, and then starts to think.
    virtual void StartCalculate();
    void TakeDamage(float damage, const IDamageDealer* dealer) override;
    virtual void SelfDestroy();

    virtual void SetAppearance();
    void SetHiddenMat(bool isHidden);

    // What the AI asks of it: SoldierTactics.cpp

    /// Takes the nearest enemy in view as TargetEnemy; with none, keeps the one it has.
    void GetTargetEnemy();
    /// Takes the nearest enemy anywhere on the field as TargetEnemy, and says whether there was one.
    bool TryTargetEnemyOnField();
    /// Whether its blows can bring a castle down. One that cannot goes after units wherever they are.
    virtual bool CanHurtCastles() const { return true; }
    static bool ShouldAttackCastle();
    /// Makes the opposing castle the target, and picks a point on it if it has none yet.
    void AimAtCastle();
    virtual bool isTargetInAttackRange() const;
    void LookAtTarget();

    void SetMove(bool isMove);
    void MoveTo(Vec3 destination);
    /// Walks to the enemy, or to a newly picked point of the castle.
    void MoveToTarget();
    void SetMoveCastle();
    virtual void SetAttack(bool isAttack);

    // Slow and freeze: SoldierStatus.cpp

    void TakeSpecialEffect(SpecialAbilityType specialAbility) override;
    virtual void SlowEffect();
    virtual void CancelSlowEffect();
    virtual void FreezeEffect();
    void CancelFreezeEffect();
    bool IsSlowed() const { return isSlowed; }
    bool IsFrozen() const { return isFrozen; }

    Vec3 Position() const { return GetEntity().Position(); }
    const Entity& TargetPoint() const override { return targetPoint; }
    const Collider& GetCollider() const override { return collider; }
    Vec3 GetAttackOffset() const override;
    SoldierType GetSoldierType() const override { return soldierType; }
    DamageType GetDamageType() const override { return Info.damageType; }
    /// Never less than the gap at which it and its enemy touch.
    float GetAttackRange() const override;
    SpecialAbilityType GetSpecialAbilityType() const override { return Info.specialAbility; }
    float GetDamageAoeRange() const override { return Info.damageAoeRange; }
    const Entity& GetTransform() const override { return GetEntity(); }

    TeamType Team = TeamType::Player;
    SoldierType soldierType = SoldierType::None;
    int Level = 1;
    SoldierUnitInfo Info;
    /// From the end of its entry step until it dies or the battle ends. Only then can it be hurt.
    bool IsInBattle = false;
    AttackTargetType TargetType = AttackTargetType::None;
    Handle<Soldier> TargetEnemy;
    Handle<Castle> TargetCatsle;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTickableUpdated(float dt) override;

    virtual void InitAiBehaviour();
    /// The attack clip has reached its blow.
    virtual void OnAttackEvent() = 0;
    virtual void OnSoldierDead(const SoldierDeadEvent& death);

    /// Starts the AI, or celebrates if the battle is over already.
    void JoinBattle();
    float LuckyDamage() const;

    /// The figure. It is a child, so that it can pop in and sink away without moving the unit.
    Entity& figure;
    Animator& animator;
    ModelRenderer& model;
    std::unique_ptr<AIBehaviour> AiBehaviour;
    bool isBoss = false;

private:
    void JoinTeam();
    void RefreshAnimationParam();
    void PlayTakeDamageEffect(const IDamageDealer& dealer) const;
    void Die();
    Routine CoPlayDieEffect();
    void LeaveBattle();
    void OnWaveFinished(const WaveFinishEvent& finish);
    void CelebrateAtEndWave();
    void HideHpBar();

    void OnTargetReached();
    void RefreshMobility();

    void SetPace(float share);
    void ClearSpecialEffects();
    void RefreshFrost();

    const UnitTemplate& build;
    Entity& targetPoint;
    Collider& collider;
    NavAgent& pathFinder;
    ProgressBarSprite& hpBar;
    const float attackAnimLength;

    SoldierUnitData baseData;
    /// The stats as they were set up, boosts included.
    SoldierUnitInfo baseInfo;
    float luckyBonusPercent = 0;
    /// The radius of its footprint.
    float r = 0;
    /// The point of the castle that it walks to and strikes.
    Handle<const Entity> trnCastle;
    SpecialEffectList specialEffectList;
    Tween entryStep;
    Tween entryPop;
    bool isMoving = false;
    bool isOnTarget = false;
    bool isSlowed = false;
    bool isFrozen = false;
    bool IsWin = false;
};

} // namespace Pellmark
