/*
 * Takes a battle from the request to the open field. Each of the three starts checks
 * CanStartBattle, sets the counts through PrepareBattle, then asks for a map and hands over a
 * callback. Once the map is there, the callback switches the UI and calls OpenField, which moves
 * the stage from Loading to Open and lets the fight begin. The head counts are therefore fixed
 * before a single unit stands on the map; the units come later, from the spawner or, for the super
 * boss, from its own callback.
 */
#include "battle/controller/BattleController.h"
#include "battle/controller/EnemySpawner.h"
#include "battle/hud/LuckyBar.h"
#include "battle/map/MapController.h"
#include "battle/superboss/SuperBoss.h"
#include "battle/superboss/SuperBossData.h"
#include "battle/superboss/SuperBossProfile.h"
#include "services/tracking/TrackingManager.h"
#include "shell/camera/CameraController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/pool/ObjectPooler.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

using namespace Vantor::Tracking;

namespace {

/// Every so many waves get a tracked event of their own.
constexpr int MilestoneWaves = 5;

LuckyType MeterVerdict()
{
    return Ui().MainBottomUiPanel->luckyBar.luckyArrow.luckyType;
}

void TrackWaveStart()
{
    const PlayerProfile& profile = Profile();
    Log::Info("StartGame WaveCount = {}", profile.WaveCount);
    // Wave 10 sends both an event whose name ends in _10 and the plain one below, while wave 12
    // sends the plain one alone.
    if (profile.WaveCount % MilestoneWaves == 0)
        TrackingManager::TrackEvent(fmt::format("{0}_{1}", TrackingEvent::Play_Level, profile.WaveCount));
    TrackingManager::TrackEvent(TrackingEvent::Play_Level,
                                {{TrackingParameter::Level, std::to_string(profile.GameLevel)},
                                 {TrackingParameter::Wave, std::to_string(profile.WaveCount)},
                                 {TrackingParameter::LuckyPoint, NameOf(MeterVerdict())}});
}

} // namespace

bool BattleController::CanStartBattle() const
{
    // A battle whose map was passed over for another never opens.
    const bool isFieldClear = stage == Stage::Closed || (stage == Stage::Loading && !gameController.IsLoadingMap());
    // Instance is tested first, so that the popup question is not put to a manager that does not
    // exist. Without one, no popup holds a battle back.
    return isFieldClear && !(UIMainManager::Instance && Ui().IsPopupOnItsWay());
}

void BattleController::PrepareBattle(BattleType type, int enemyCount)
{
    // Set before the map is asked for: while it loads, CanStartBattle turns a second start away.
    stage = Stage::Loading;
    battleType = type;
    isWinBattleRaised = false;
    gameController.IsWatchVideoUnlockCard = true;
    // Both counts are taken in advance and go down by one with each death. The end of the battle
    // is judged by them, so they must be right before the first unit can fall.
    remainEnemyCount = enemyCount;
    remainAllyCount = Profile().CalculateTotalSoldier();
    CollectedGold = CollectedGem = 0;
    // The arrow is stopped before its verdict is read for the attack percent. PvP and super boss
    // battles take the Normal percent, wherever the arrow stands.
    Ui().StopLuckyArrow();
    LuckyAttackPercent =
        GameConfiguration::GetAttackLuckyPercent(type == BattleType::Normal ? MeterVerdict() : LuckyType::Normal);
}

void BattleController::OpenField(const EnemyCastleSetup& enemyCastle)
{
    // FinishIfDecided ignores every result while the state is not InBattle, so for waves and PvP
    // no battle can end before this point.
    stage = Stage::Open;
    gameController.State = GameState::InBattle;
    // The super boss is already on the map by now, so there is nobody for the spawner to count or
    // send.
    if (battleType != BattleType::SuperBoss)
        spawner->WaitToSpawn();

    MapController& map = Map();
    // With castle attacks on, the castles are described by level, and the enemy's also by hit
    // points and damage. Otherwise the map gets just two totals of hit points, and the rest of the
    // setup goes unused.
    if (Remote().isCastleAttack)
        map.StartWave(battleType, Profile().AllyCastleLevel, enemyCastle.level, enemyCastle.hp, enemyCastle.damage);
    else
        map.StartWave(battleType, CalculateAllyCastleHp(), enemyCastle.plainHp);
    CameraController::Instance->SetCamera(map.MapVirtualCamera);
    CameraController::Instance->SetSky(map.data.sky);
}

void BattleController::StartBattle()
{
    if (!CanStartBattle())
        return;
    PrepareBattle(BattleType::Normal, gameManager.levelData.GetTotalEnemyCount(Profile().WaveIndex));
    gameController.CheckLoadLevelMap({this, &BattleController::OnMapLoadedOnNormalBattle});
}

void BattleController::OnMapLoadedOnNormalBattle()
{
    Ui().SetInBattleUI();
    const WaveData& wave = gameManager.CurrentWave();
    // The wave's castleHp fills both plainHp and hp, because OpenField reads one or the other
    // depending on isCastleAttack.
    OpenField({.plainHp = wave.castleHp,
               .level = wave.caslteLevel,
               .hp = wave.castleHp,
               .damage = static_cast<float>(wave.castleAttackDamage)});
    TrackWaveStart();
}

bool BattleController::CanFightPvp(std::span<const SoldierInfo> enemySoldiers)
{
    return CalculateSoldierCount(enemySoldiers) > 0;
}

void BattleController::StartPvpBattle(PlayerType enemyType, std::span<const SoldierInfo> enemySoldiers)
{
    if (!CanStartBattle() || !CanFightPvp(enemySoldiers))
        return;
    PrepareBattle(BattleType::Pvp, CalculateSoldierCount(enemySoldiers));
    // The span only borrows the soldiers, so the spawner gets a copy of its own. That copy
    // outlives this call while the map loads, and is used up as the army is sent.
    spawner->SetPvpArmy({enemySoldiers.begin(), enemySoldiers.end()});
    TrackingManager::TrackEvent(TrackingEvent::PLAY_PVP, {{TrackingParameter::PVP_ENEMY_TYPE, NameOf(enemyType)}});
    gameController.CheckLoadLevelMap({this, &BattleController::OnPvpMapLoaded});
}

void BattleController::OnPvpMapLoaded()
{
    Ui().SetPvpBattleUI(remainAllyCount, remainEnemyCount);
    // The opponent's castle mirrors the player's, without the talents.
    const int castleLevel = Profile().AllyCastleLevel;
    OpenField({.plainHp = GameConfiguration::GetCastleHp(castleLevel), .level = castleLevel});
    TrackingManager::TrackEvent(TrackingEvent::Play_Level, {{TrackingParameter::Level, "PvP"}});
}

void BattleController::StartSuperBossBattle()
{
    if (!CanStartBattle())
        return;
    Log::Info("Super Boss Count = {0}", Profile().superBossProfile->SuperBossCount);
    // The one enemy is the boss: FindWinner gives the player the win when this count reaches zero,
    // without looking at the enemy castle.
    PrepareBattle(BattleType::SuperBoss, 1);
    gameController.State = GameState::InBattle;
    gameController.CheckLoadMap(SuperBossMap, {this, &BattleController::SetupSuperBossScene});
}

void BattleController::SetupSuperBossScene()
{
    // It can be given up while its map is still loading.
    if (stage != Stage::Loading)
        return;
    Ui().SetPvpBattleUI(remainAllyCount, remainEnemyCount);
    // This needs the loaded map, which gives the boss its position.
    SpawnSuperBoss();
    OpenField({});
    TrackingManager::TrackEvent(TrackingEvent::Play_Level, {{TrackingParameter::Level, "super_boss"}});
    TrackingManager::TrackEvent(
        TrackingEvent::PLAY_SUPER_BOSS,
        {{TrackingParameter::Level, std::to_string(Profile().superBossProfile->SuperBossCount)}});
}

// Builds the unit's stats from the boss entry for the current SuperBossCount, not from a soldier
// level row. Enlist comes last, so that the battle receives a unit whose look, stats and size are
// already set.
void BattleController::SpawnSuperBoss()
{
    constexpr float BossSize = 5;
    const SuperBossData boss = gameManager.superBossConfig->GetBossData(Profile().superBossProfile->SuperBossCount);
    const SoldierUnitData data{.specialAbility = boss.SpecialAbility,
                               .unitHp = boss.Hp,
                               .attackType = boss.attackType,
                               .attackRange = boss.AttackRange,
                               .damageType = boss.damageType,
                               .damageAoeRange = boss.DamageAoeRange,
                               .damage = boss.Atk,
                               .attackSpeed = boss.AttackSpeed,
                               .moveSpeed = boss.MoveSpeed,
                               .gold = boss.Gold,
                               .gem = boss.Gem};
    Entity& entity = gameManager.Pooler->InstantiateSuperBoss(boss.EnemyType, Map().GetSuperBossPos());
    auto& unit = *entity.Find<SuperBoss>();
    unit.SetAppearance(boss.Color);
    unit.SetInfo(1, data, TeamType::Enemy, boss.EnemyType, UnitRank::Boss);
    unit.SetSize(BossSize);
    Enlist(unit);
}

} // namespace Pellmark
