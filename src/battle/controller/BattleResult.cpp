#include "battle/castle/Castle.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/BattleEvents.h"
#include "battle/controller/EnemySpawner.h"
#include "battle/hud/InBattleBottomUIPanel.h"
#include "battle/map/MapController.h"
#include "battle/result/GameOverUIPanel.h"
#include "battle/superboss/SuperBossController.h"
#include "battle/units/Soldier.h"
#include "economy/battlechest/BattleChestProfile.h"
#include "framework/utils/Saturating.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

/// Long enough for a castle to sink and its dust to settle.
constexpr float ResultDelay = 4.1f;

/// The bosses of a wave share the worth of the groups that it lists.
int KillsPerBoss()
{
    const LevelData& level = Manager().levelData;
    const int bosses = level.GetTotalEnemyCount(Profile().WaveIndex, WaveType::Boss);
    return bosses > 0 ? level.GetTotalEnemyCount(Profile().WaveIndex, WaveType::Normal) / bosses : 0;
}

} // namespace

void BattleController::OnSoldierDead(const SoldierDeadEvent& death)
{
    const Soldier& soldier = *death.deadSoldier;
    const bool isEnemy = soldier.Team == TeamType::Enemy;
    if (isEnemy)
        CountEnemyDeath(soldier);
    else
        CountAllyDeath(soldier);

    if (isEnemy && IsBossWave()) {
        // This fells a castle that has no hit points of its own. One that has is left to the player's troops.
        if (!BossAliveInWave())
            Map().EnemyCastle.TakeDamage(0, nullptr);
        // A boss that still lives may be one that no castle need fear, with nobody left to face it.
        CheckFieldDecided();
        return;
    }
    CheckFieldDecided();
    if (battleType != BattleType::SuperBoss)
        CameraSlowMotinoRaiseEvent();
}

void BattleController::CheckFieldDecided()
{
    FinishIfDecided(&BattleController::FindFieldWinner);
}

std::optional<TeamType> BattleController::FindFieldWinner() const
{
    if (IsFieldEmpty() || (battleType == BattleType::SuperBoss && remainEnemyCount <= 0))
        return TeamType::Player;

    // No castle can fall to what is left, and nothing is to come that could change it: whoever still holds the field
    // has it. A castle with turrets clears its side of the field in the end, however long that takes against a strong
    // phoenix, so a player who has nobody left behind one has won all the same.
    const auto cannotHurtCastles = [](const Soldier* soldier) { return !soldier->CanHurtCastles(); };
    const bool areEnemiesToCome = spawner->LeftToSend() > 0;
    if (areEnemiesToCome || !std::ranges::all_of(waveEnemyList, cannotHurtCastles))
        return std::nullopt;
    if (waveEnemyList.empty() && std::ranges::all_of(allySoldierList, cannotHurtCastles))
        return TeamType::Player;
    if (IsAllAllyDead())
        return Map().AllyCastle.IsArmed() ? TeamType::Player : TeamType::Enemy;
    return std::nullopt;
}

void BattleController::CountEnemyDeath(const Soldier& enemy)
{
    if (battleType != BattleType::Pvp) {
        CollectedGold = SaturatingAdd(CollectedGold, enemy.Info.gold);
        CollectedGem = SaturatingAdd(CollectedGem, enemy.Info.gem);
        Ui().mainUIPanel->SetGoldInBattle(CollectedGold);
    }
    std::erase(waveEnemyList, &enemy);
    Ui().mainUIPanel->SetEnemyNumber(--remainEnemyCount);
    Profile().BattleChestTotal->AddKillEnemyNumber(IsBossWave() ? KillsPerBoss() : 1);
}

void BattleController::CountAllyDeath(const Soldier& ally)
{
    std::erase(allySoldierList, &ally);
    Ui().mainUIPanel->SetAllySolliderNumber(--remainAllyCount);
}

void BattleController::CameraSlowMotinoRaiseEvent()
{
    if (!Remote().IsCameraSlowMotion || isWinBattleRaised || (remainAllyCount != 0 && remainEnemyCount != 0))
        return;
    isWinBattleRaised = true;
    EventManager::Instance().Raise(
        BattleWinEvent{.battleWinType = remainAllyCount == 0 ? BattleWinType::Ally : BattleWinType::Enemy});
}

void BattleController::OnCastleExploded()
{
    FinishIfDecided(&BattleController::FindWinner);
}

void BattleController::FinishIfDecided(std::optional<TeamType> (BattleController::*findWinner)() const)
{
    // A result stands: what happens after it changes nothing.
    if (gameController.State != GameState::InBattle)
        return;
    if (const std::optional<TeamType> winner = (this->*findWinner)())
        FinishBattle(*winner);
}

std::optional<TeamType> BattleController::FindWinner() const
{
    if (battleType == BattleType::SuperBoss ? remainEnemyCount <= 0 : Map().EnemyCastle.IsDestroyed())
        return TeamType::Player;
    if (Map().AllyCastle.IsDestroyed())
        return TeamType::Enemy;
    return std::nullopt;
}

void BattleController::FinishBattle(TeamType winTeam)
{
    gameController.StopSpawnEnemyCoroutine();
    const bool isWin = winTeam == TeamType::Player;
    if (battleType == BattleType::SuperBoss) {
        gameController.State = GameState::PreBattle;
    } else if (isWin) {
        gameController.State = gameManager.IsLastWaveOfLevel() ? GameState::Finished : GameState::PreBattle;
        if (battleType == BattleType::Pvp)
            CollectedGem = SaturatingAdd(CollectedGem, Config().pvpRewardGem);
    } else {
        gameController.State = GameState::Finished;
        Log::Info("Lose Game");
    }
    gameController.StartRoutine(CoShowGameOverPanel(isWin));
    EventManager::Instance().Raise(WaveFinishEvent{.winTeam = winTeam});
    Ui().mainUIPanel->retryButGo.SetActive(false);
}

Routine BattleController::CoShowGameOverPanel(bool isWin)
{
    if (isWin && battleType == BattleType::SuperBoss)
        gameController.superBossController->WinSuperBoss();
    Ui().InBattleBottomUiPanel->Hide();
    Ui().GameOverUiPanel->RecordResultAndOweReward(isWin, CollectedGold, CollectedGem);
    co_await Seconds(ResultDelay);
    Ui().GameOverUiPanel->SetInfo(isWin, CollectedGold, CollectedGem);
}

} // namespace Pellmark
