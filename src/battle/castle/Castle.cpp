/*
 * Builds a castle from a model, ruins, a health bar and a hit box, and carries it from set-up
 * through damage to collapse. SetInfo brings these parts back to the standing state, so one object
 * can be used again after a fall. TakeDamage leads to Fall, which raises its event at once and
 * then lets the model sink while a routine brings up the ruins. Two more events, one at the fall
 * and one when the model has sunk, are raised only if the camera may have left the field and one
 * side is wiped out.
 */
#include "battle/castle/Castle.h"

#include "battle/castle/CastleWeapon.h"
#include "battle/castle/WeaponRow.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/BattleEvents.h"
#include "battle/effects/Effect.h"
#include "battle/units/ProgressBarSprite.h"
#include "battle/units/UnitBoosts.h"
#include "engine/core/Random.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "shell/camera/CameraController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/pool/ObjectPooler.h"

#include <algorithm>

namespace Pellmark {

namespace {

constexpr float SunkHeight = -2.7f;
constexpr float FallTime = 3;
constexpr float ShortFallTime = 1;
constexpr float RuinsDelay = 1.5f;
constexpr float RuinsRiseTime = 0.6f;

Entity& AddModel(Entity& parent, std::string name, std::string_view model)
{
    Entity& entity = parent.CreateChild(std::move(name));
    entity.Add<ModelRenderer>(model);
    return entity;
}

Vec3 MiddleOf(const CastleTemplate& build)
{
    // The box reaches back from the front wall and up from the ground: a size of 8 by 4 by 2 has
    // its middle at (0, 2, -1).
    return {0, build.size.y / 2, -build.size.z / 2};
}

/// Whether the camera may have left the field for a castle.
bool HasCameraRun()
{
    return Remote().IsCameraSlowMotion && Battle().battleType != BattleType::SuperBoss;
}

bool IsOneSideWipedOut()
{
    return Battle().IsAllAllyDead() || Battle().remainEnemyCount <= 0;
}

} // namespace

Castle::Castle(Entity& entity, const CastleTemplate& build, TeamType team)
    : Component(entity), Team(team), build(build), castleModelTrans(AddModel(entity, "Model", build.model)),
      ChineseFlags(AddModel(castleModelTrans, "ChineseFlags", build.ChineseFlags)),
      destructionRemainGo(AddModel(entity, "Ruins", build.ruins)),
      hpBar(ProgressBarSprite::Over(entity, build.hpBarPosition, build.hpBarSize)),
      explosionEff(entity.CreateChild("Explosion")
                       .Add<ParticleEmitter>(build.isShortExplosion ? "CastleExplosionShort" : "CastleExplosion",
                                             PlayMode::OnRequest)),
      collider(entity.Add<Collider>(ColliderSetup{
          .shape = Shape::Box(build.size, MiddleOf(build)), .layer = Side::Of(team).layer, .tag = Side::Of(team).tag}))
{
    entity.SetPosition(build.position);
    entity.SetRotation(Yaw(build.yaw));
    explosionEff.GetEntity().SetLocalPosition(Flattened(MiddleOf(build)));
    collider.SetOwner<IAttackable>(*this);
    ChineseFlags.SetActive(false);
    destructionRemainGo.SetActive(false);

    for (const Vec3 position : build.lsTargets) {
        Entity& point = entity.CreateChild("Target");
        point.SetLocalPosition(position);
        // Fireballs aim ahead of a point: into the wall, and not short of it.
        point.SetLocalRotation(Yaw(180));
        lsTargets.push_back(&point);
    }
}

void Castle::SetInfo(float hp)
{
    maxHp = curHp = hp;
    isStanding = true;
    hpBar.SetActive(hp != 0);
    hpBar.SetValue(1);

    // What is left of an earlier fall has to stop first, or it would pull the model down and raise
    // the ruins again under a standing castle.
    StopAllRoutines();
    sinking.Kill();
    ruinsRising.Kill();
    explosionEff.Stop(StopMode::ClearParticles);
    castleModelTrans.SetLocalPosition(Vec3(0));
    destructionRemainGo.SetActive(false);
    ChineseFlags.SetActive(Remote().IsChina);
}

void Castle::SetInfo(int level, float castleHp, float damage)
{
    // The castle's own stats are kept in the table under the soldier type None.
    Info = SoldierUnitInfo(Manager().SoldierDatas->GetSoldierData(SoldierType::None, level).unitData, level);
    // Zero counts as a replacement too; only a negative value keeps the table's.
    if (castleHp >= 0)
        Info.unitHp = castleHp;
    if (damage >= 0)
        Info.damage = damage;
    // The boosts come after the replacements, and the hit points and turrets are set from the
    // result, so this order matters.
    Info.UpdateTalentIndex(UnitBoosts::For(SoldierType::None, Team));
    SetInfo(Info.unitHp);
    SetWeapon(level);
}

void Castle::SetWeapon(int level)
{
    const ObjectPooler& pooler = *Manager().Pooler;
    // The old turrets go back to the pool before the list forgets them.
    for (const Handle<CastleWeapon>& weapon : weaponList)
        pooler.DestroyCastleWeapon(weapon->WeaponType, weapon->GetEntity());
    weaponList.clear();

    // Level 1 has no turrets. Level 4 gives rank 2, so three of the first kind; level 5 gives rank
    // 3, so one of the second.
    const WeaponRow row = WeaponRow::ForLevel(level);
    for (int i = 0; i < row.count; ++i) {
        // With a width of 4, three turrets stand at -2, 0 and 2, two at -1 and 1, and a single one
        // in the middle.
        const Vec3 place = build.cannonPoint + Vec3(row.OffsetOf(i, build.cannonPosWidth), 0, 0);
        Entity& turret = pooler.InstantiateCastleWeapon(row.type, place);
        // As a child of the model, a turret sinks with it.
        turret.SetParent(&castleModelTrans);
        weaponList.emplace_back(turret.Find<CastleWeapon>())->SetInfo(Info, Team);
    }
}

const Entity& Castle::TargetPoint() const
{
    return lsTargets.empty() ? GetEntity() : *Random::Rules().Pick(lsTargets);
}

bool Castle::IsDestroyed() const
{
    // Hit points do not matter here: the castle counts as destroyed as soon as no listed enemy has
    // any health left.
    if (Team == TeamType::Enemy && Battle().IsBossWave())
        return !Battle().BossAliveInWave();
    return curHp <= 0;
}

void Castle::TakeDamage(float damage, const IDamageDealer* dealer)
{
    if (!isStanding)
        return;
    if (Team == TeamType::Enemy) {
        if (Battle().BossAliveInWave())
            return;
        // This has to come before the test of curHp below, which would turn the blow away, as a
        // castle without hit points starts at zero.
        if (maxHp == 0) {
            Fall();
            return;
        }
    }
    // From here on curHp is above zero, and so is maxHp, which makes the division for the bar
    // valid.
    if (curHp <= 0)
        return;

    // Damage may come without a dealer; it then counts in full but shows no hit.
    if (dealer)
        PlayTakeDamageEffect(*dealer);
    curHp -= damage;
    hpBar.SetValue(curHp / maxHp);
    if (curHp <= 0) {
        Fall();
        RaiseCastleCollapsedEvent();
    }
}

void Castle::PlayTakeDamageEffect(const IDamageDealer& dealer) const
{
    const Entity& entity = GetEntity();
    const float reach = build.size.x / 2;
    // The hit is shown on the front wall level with the dealer, but never beyond its ends: on a
    // wall 8 wide, a dealer at x = 6 gives 4.
    const float along = std::clamp(entity.ToLocal(dealer.GetTransform().Position()).x, -reach, reach);
    Effect::PlayHit(entity.ToWorld({along, 0, 0}), entity.Forward());
}

void Castle::Fall()
{
    // Cleared before the event goes out, so that a further blow cannot make the castle fall twice.
    isStanding = false;
    EventManager::Instance().Raise(CastleExplodedEvent{.castleTeam = Team});
    PlayDestroyEffect();
}

void Castle::PlayDestroyEffect()
{
    if (CameraController::Instance)
        CameraController::Instance->ShakeCamera();
    hpBar.SetActive(false);

    const float duration = build.isShortExplosion ? ShortFallTime : FallTime;
    explosionEff.SetDuration(duration);
    explosionEff.Play();
    // In the long fall the ruins rise from 1.5 to 2.1 seconds, while the model is still sinking.
    // In the short one the model is down after 1 second, before they appear.
    sinking = Tweens::LocalMoveTo(castleModelTrans, Axis::Up * SunkHeight, duration)
                  .SetEase(Ease::InSine)
                  .OnComplete({this, &Castle::RaiseCastleExplosedComplete});
    StartRoutine(CoShowRuins());
}

Routine Castle::CoShowRuins()
{
    co_await Seconds(RuinsDelay);
    destructionRemainGo.SetActive(true);
    destructionRemainGo.SetLocalScale({1, 0.1f, 1});
    ruinsRising = Tweens::ScaleTo(destructionRemainGo, Vec3(1), RuinsRiseTime);
}

void Castle::RaiseCastleCollapsedEvent() const
{
    if (HasCameraRun() && IsOneSideWipedOut())
        EventManager::Instance().Raise(CastleCollapsedEvent{.castleTeam = Team});
}

void Castle::RaiseCastleExplosedComplete() const
{
    if (!HasCameraRun())
        return;
    // Time goes back to normal speed even if neither side is wiped out; only the event depends on
    // that.
    World::Time().scale = 1;
    // Asked anew, because units may have died or arrived while the castle sank.
    if (IsOneSideWipedOut())
        EventManager::Instance().Raise(CastleExplodedCompleteEvent{.castleTeam = Team});
}

} // namespace Pellmark
