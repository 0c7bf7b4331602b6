/*
 * Carries a pooled unit through one life on the field. SetInfo must come first: it resets what the
 * last life left behind and builds the AI. StartCalculate then plays the entry step, whose end
 * calls JoinBattle to raise IsInBattle and start the AI. That flag gates the AI's updates, the
 * attack events and damage taken. Death and the end of the wave both go through LeaveBattle, which
 * lowers the flag and destroys the AI; a dead unit then fades and returns to the pool.
 */
#include "battle/units/Soldier.h"

#include "battle/ai/SoldierAiBehaviour.h"
#include "battle/castle/Castle.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/BattleEvents.h"
#include "battle/effects/Effect.h"
#include "battle/map/MapController.h"
#include "battle/units/AnimatorParamerter.h"
#include "battle/units/ProgressBarSprite.h"
#include "battle/units/SoldierLook.h"
#include "battle/units/SoldierPrefabs.h"
#include "battle/units/Targeting.h"
#include "battle/units/UnitBoosts.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/pool/ObjectPooler.h"

namespace Pellmark {

namespace {

constexpr float HpBarClearance = 0.2f;
constexpr float BossReach = 3;

constexpr float EntryTime = 0.5f;
constexpr float EntryDistance = 1;
constexpr float EntrySpreadDegrees = 15;
constexpr float PopTime = 0.3f;

/// The dead lie for a while, and spend the rest of their time sinking and fading.
constexpr float DeathTime = 2;
constexpr float FadeTime = 0.6f;
constexpr float SinkDepth = 0.15f;

} // namespace

Soldier::Soldier(Entity& entity, const UnitTemplate& build, std::string_view modelName)
    : TickableBehaviour(entity), figure(entity.CreateChild("Figure")),
      animator(figure.Add<Animator>(modelName, "soldier")), model(figure.Add<ModelRenderer>(modelName)), build(build),
      targetPoint(entity.CreateChild("TargetPoint")),
      collider(entity.Add<Collider>(ColliderSetup{
          .shape = Shape::Box({build.width, build.height, build.width}, Axis::Up * build.height / 2.0f)})),
      pathFinder(entity.Add<NavAgent>()),
      hpBar(ProgressBarSprite::Over(entity, Axis::Up * (build.height + HpBarClearance), build.hpBarSize)),
      attackAnimLength(AttackClipLength(animator))
{
    targetPoint.SetLocalPosition(Axis::Up * build.targetHeight);
    collider.SetOwner<Soldier, IAttackable>(*this);
    pathFinder.radius = build.radius;
    pathFinder.onDestinationReached.Add(this, &Soldier::OnTargetReached);
    animator.onClipEvent.Add(this, [this](std::string_view) {
        // A clip can still be playing after the unit has died or the battle has ended, and must
        // not land a blow then.
        if (IsInBattle)
            OnAttackEvent();
    });
}

Soldier::~Soldier() = default;

void Soldier::OnEnable()
{
    TickableBehaviour::OnEnable();
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &Soldier::OnSoldierDead);
    events.AddListener(this, &Soldier::OnWaveFinished);
    events.AddListener<BattleWinEvent>(this, &Soldier::HideHpBar);
}

void Soldier::OnDisable()
{
    TickableBehaviour::OnDisable();
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &Soldier::OnSoldierDead);
    events.RemoveListener(this, &Soldier::OnWaveFinished);
    events.RemoveListener<BattleWinEvent>(this, &Soldier::HideHpBar);
    // The entry tween ends in JoinBattle, which must not run on a unit that has been switched off.
    entryStep.Kill();
    entryPop.Kill();
    IsInBattle = false;
}

void Soldier::SetInfo(int level, const SoldierUnitData& data, TeamType teamType, SoldierType type, UnitRank rank)
{
    Level = level;
    Team = teamType;
    soldierType = type;
    baseData = data;
    isBoss = rank == UnitRank::Boss;
    const UnitBoosts boosts = UnitBoosts::For(type, teamType);
    luckyBonusPercent = boosts.luckyPercent;
    baseInfo = SoldierUnitInfo(data, level);
    baseInfo.UpdateTalentIndex(boosts);
    // Info is the working copy that damage and boss reach change; baseInfo keeps the full values,
    // against which the bar is measured.
    Info = baseInfo;

    hpBar.SetActive(isBoss);
    hpBar.SetValue(1);
    IsInBattle = IsWin = isOnTarget = false;
    TargetType = AttackTargetType::None;
    TargetEnemy = nullptr;
    trnCastle = nullptr;
    // Die switches the collider and the path finder off, so a reused unit needs them back on.
    collider.SetEnabled(true);
    pathFinder.SetEnabled(true);
    pathFinder.maxSpeed = Info.moveSpeed;
    SetMove(false);
    ClearSpecialEffects();

    figure.SetLocalPosition(Vec3(0));
    figure.SetLocalScale(build.modelScale);
    model.SetOpacity(1);
    SetAppearance();
    JoinTeam();
    // Must follow the filling of Info, since it recalculates the animation speeds from the attack
    // speed.
    SetSize(1);
    InitAiBehaviour();
}

void Soldier::JoinTeam()
{
    const Side side = Side::Of(Team);
    collider.tag = side.tag;
    collider.SetLayer(side.layer);

    const bool isEnemy = Team == TeamType::Enemy;
    TargetCatsle = isEnemy ? &Map().AllyCastle : &Map().EnemyCastle;
    GetEntity().SetForward(isEnemy ? -Axis::Forward : Axis::Forward);
    // The model sits on the scaled figure, so the radius is divided by that scale: 0.6 at scale 2
    // is passed as 0.3.
    model.SetShadow({build.shadowRadius / build.modelScale, Manager().spriteCollection->redMats[Team].color});
}

void Soldier::InitAiBehaviour()
{
    AiBehaviour = std::make_unique<SoldierAiBehaviour>(*this);
    AiBehaviour->Init();
}

void Soldier::SetSize(float size)
{
    GetEntity().SetLocalScale(size);
    r = build.width * size;
    RefreshAnimationParam();
}

void Soldier::SetAttackRange()
{
    // Changes Info in place, so call it once after SetInfo: a range of 1 becomes 3, but a second
    // call would make it 9.
    if (Info.attackType == AttackType::Melee)
        Info.attackRange *= BossReach;
}

void Soldier::RefreshAnimationParam()
{
    // Fits one attack clip into one attack: a clip of 1.5 seconds at 2 attacks a second plays at 3
    // times its speed.
    const float clipSpeed = attackAnimLength * Info.attackSpeed;
    animator.SetFloat(AnimatorParamerter::AttackSpeed, clipSpeed);
    // A larger unit covers more ground with each stride, so at scale 2 its legs move at half the
    // rate.
    animator.SetFloat(AnimatorParamerter::MoveSpeed, clipSpeed * build.moveAnimBaseSpeed / GetEntity().Scale().x);
}

void Soldier::SetAppearance()
{
    DressSoldier(model, soldierType, Level, Team);
}

void Soldier::SetHiddenMat(bool isHidden)
{
    model.SetSilhouette(isHidden ? std::optional(Manager().spriteCollection->hiddenMat.color) : std::nullopt);
}

void Soldier::StartCalculate()
{
    Entity& entity = GetEntity();
    // Turns up to 15 degrees either way from the facing that JoinTeam set, so units fan out. The
    // step below follows the new facing.
    entity.SetForward(Yaw(Random::Rules().Range(-EntrySpreadDegrees, EntrySpreadDegrees)) * entity.Forward());
    entryStep = Tweens::MoveTo(entity, Position() + entity.Forward() * EntryDistance, EntryTime)
                    .OnComplete({this, &Soldier::JoinBattle});

    animator.SetBool(AnimatorParamerter::Move, true);
    // The figure grows from a quarter of its size, while the unit's own scale, and so its
    // footprint, stays as it is.
    figure.SetLocalScale(build.modelScale / 4);
    entryPop = Tweens::ScaleTo(figure, Vec3(build.modelScale), PopTime).SetEase(Ease::OutBack);
}

void Soldier::JoinBattle()
{
    // The battle can end during the entry step. OnWaveFinished has no effect on such a unit but to
    // record IsWin, so it celebrates here.
    if (Controller().State != GameState::InBattle) {
        CelebrateAtEndWave();
        return;
    }
    IsInBattle = true;
    AiBehaviour->StartCalculating();
}

void Soldier::OnTickableUpdated(float dt)
{
    // Slow and freeze are updated even while the unit is outside the battle.
    specialEffectList.UpdatePerFrame(dt);
    if (IsInBattle)
        AiBehaviour->Update(dt);
}

float Soldier::LuckyDamage() const
{
    // No chance is involved: the bonus raises the damage on each call.
    return Info.damage * PlusPercent(luckyBonusPercent);
}

void Soldier::TakeDamage(float damage, const IDamageDealer* dealer)
{
    // Keeps Die from running twice when several hits land together, and spares units that are
    // stepping in or celebrating.
    if (Info.unitHp <= 0 || !IsInBattle)
        return;
    if (dealer)
        PlayTakeDamageEffect(*dealer);
    // Damage beyond what is left is lost: 50 against 30 hit points leaves 0, not -20.
    Info.unitHp = std::max(Info.unitHp - damage, 0.0f);
    hpBar.SetValue(Info.unitHp / baseInfo.unitHp);
    if (Info.unitHp <= 0)
        Die();
}

void Soldier::PlayTakeDamageEffect(const IDamageDealer& dealer) const
{
    // The beam sparks by itself.
    if (dealer.GetSoldierType() == SoldierType::Phoenix)
        return;
    const Vec3 towardsDealer = Normalized(dealer.GetTransform().Position() - targetPoint.Position());
    Effect::PlayHit(Position(), towardsDealer);
}

void Soldier::Die()
{
    // Comes before the rest so that the AI has stopped before the target, path finder and collider
    // are taken from it.
    LeaveBattle();
    TargetEnemy = nullptr;
    pathFinder.SetEnabled(false);
    collider.SetEnabled(false);
    HideHpBar();
    // Ice would hold it upright.
    ClearSpecialEffects();
    StartRoutine(CoPlayDieEffect());
    // Raised last, so that listeners find the unit already out of the battle and untouchable.
    EventManager::Instance().Raise(SoldierDeadEvent{.deadSoldier = this});
}

Routine Soldier::CoPlayDieEffect()
{
    animator.SetTrigger(AnimatorParamerter::Die);
    // Leaves out the team colour that JoinTeam gave the shadow.
    model.SetShadow({build.shadowRadius / build.modelScale});
    // The body lies for 1.4 seconds and fades for 0.6, which makes up the 2 seconds of DeathTime.
    co_await Seconds(DeathTime - FadeTime);
    for (float faded = 0; faded < 1; faded += World::Time().delta / FadeTime) {
        model.SetOpacity(1 - faded);
        figure.SetLocalPosition(Axis::Up * -SinkDepth * faded);
        co_await NextFrame();
    }
    // The opacity and the sunken figure are left as they are; SetInfo restores both on the next
    // use.
    SelfDestroy();
}

void Soldier::SelfDestroy()
{
    // The prefab is looked up by the type and name given to SetInfo, so these must not change
    // during the unit's life.
    Manager().Pooler->DestroySoldier(World::Use<SoldierPrefabs>().Get(soldierType, baseData.unitPrefab), GetEntity());
}

void Soldier::LeaveBattle()
{
    IsInBattle = false;
    SetAttack(false);
    SetMove(false);
    // There is no AI before SetInfo or after an earlier call.
    if (AiBehaviour) {
        AiBehaviour->Stop();
        AiBehaviour->Dispose();
        AiBehaviour.reset();
    }
}

void Soldier::OnSoldierDead(const SoldierDeadEvent& death)
{
    // The event reaches every enabled unit, but only those aiming at the dead one drop their
    // target.
    if (TargetEnemy == death.deadSoldier) {
        TargetType = AttackTargetType::None;
        TargetEnemy = nullptr;
    }
}

void Soldier::OnWaveFinished(const WaveFinishEvent& finish)
{
    // One that is still stepping in learns the outcome now, and shows it when it arrives.
    IsWin = finish.winTeam == Team;
    if (IsInBattle)
        CelebrateAtEndWave();
}

void Soldier::CelebrateAtEndWave()
{
    // IsWin must be set by now, as it picks between the dance and the defeat.
    animator.SetTrigger(IsWin ? AnimatorParamerter::Dance : AnimatorParamerter::Lose);
    LeaveBattle();
}

void Soldier::HideHpBar()
{
    hpBar.SetActive(false);
}

} // namespace Pellmark
