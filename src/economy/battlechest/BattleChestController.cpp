/*
 * Runs the seasons of the battle chest, from opening through countdown to rollover, and decides
 * which rewards are reached and paid. Progress lives in the BattleChestProfile that the
 * constructor binds, while targets and rewards come from tables chosen by its season number. The
 * countdown writes the time left back to that profile and rolls the season over when it ends.
 * Claims run through StateOf, which combines IsReached for the track in use with the claim mark of
 * the cell.
 */
#include "economy/battlechest/BattleChestController.h"

#include "economy/battlechest/BattleChestEvents.h"
#include "economy/battlechest/BattleChestProfile.h"
#include "framework/utils/Saturating.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

namespace {

// Tiers count from 0, and at() throws for one outside the table.
template <class Table>
const auto& RowOf(const Table& table, int tier)
{
    return table.battleChestInfoList.at(static_cast<std::size_t>(tier));
}

// Serves both the win and the kill tables, since their rows name the two lanes alike.
template <class Table>
const auto& RewardOf(const Table& table, ChestCell cell)
{
    const auto& row = RowOf(table, cell.tier);
    return cell.lane == ChestLane::Premium ? row.ChestPremiumInfo : row.ChestNormalInfo;
}

} // namespace

BattleChestController& Chest()
{
    return *Controller().battleChestController;
}

BattleChestController::BattleChestController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager),
      battleChestProfile(*gameManager.playerProfile->BattleChestTotal)
{
    // Both callbacks are attached before any countdown can be launched.
    BattleChestCountDownProgress.TimeUpdateCallback.Add(this, &BattleChestController::BattleChestTimeDurationUpdate);
    BattleChestCountDownProgress.TerminateCallback.Add(this, &BattleChestController::BattleChestTimeDurationFinish);
}

bool BattleChestController::CheckStartBattleChest()
{
    // The running flag set below makes later calls return false, so an open season isn't started
    // over.
    if (Profile().WaveCount < Config().WaveOpenBattleChest || battleChestProfile.BattleChestRunning ||
        !Remote().IsBattleChestView)
        return false;
    MeasureWave();
    battleChestProfile.SetSeasionDuration();
    battleChestProfile.BattleChestRunning = true;
    battleChestProfile.InitBattleChestClaimInfo();
    gameManager.StartRoutine(CoStartCountDown());
    return true;
}

// A season with time left resumes from the saved seconds. One that ran out is rolled over, and no
// countdown is launched for its successor here, so the result is false.
bool BattleChestController::CheckBattleChestStartGame()
{
    if (!Remote().IsBattleChestView || !battleChestProfile.BattleChestRunning)
        return false;
    if (battleChestProfile.IsRunning()) {
        StartCountDown(battleChestProfile.SeasisonDurationInSecs);
        return true;
    }
    // Raised before the rollover, so listeners that run at once still find the old season's number
    // and progress.
    EventManager::Instance().Raise(FinishBattleChestEvent{});
    BattleChestTimeDurationFinish();
    return false;
}

Routine BattleChestController::CoStartCountDown()
{
    co_await NextFrame();
    StartCountDown(battleChestProfile.SeasisonDurationInSecs);
}

void BattleChestController::StartCountDown(int duration)
{
    BattleChestCountDownProgress.SetInfo(duration, 0);
    gameManager.processManager.LaunchProcess(BattleChestCountDownProgress);
}

void BattleChestController::BattleChestTimeDurationUpdate(int current)
{
    // Stores the time left at each update; this is the value from which the next start of the game
    // resumes.
    battleChestProfile.SeasisonDurationInSecs = current;
    EventManager::Instance().Raise(BattleChestTimeDurationEvent{.Duration = current});
}

// The new season counts wins and kills at once, but its time only begins to pass at the next start of the game.
void BattleChestController::BattleChestTimeDurationFinish()
{
    MeasureWave();
    ++battleChestProfile.Seasison;
    battleChestProfile.ResetData();
}

// The enemy count is taken only when a season opens or rolls over and when a level is gained. Kill
// targets therefore hold still while the player moves on through the waves.
void BattleChestController::MeasureWave()
{
    battleChestProfile.TotalEnemyInWave =
        gameManager.levelData.GetTotalEnemyCount(Profile().WaveIndex, WaveType::Normal);
}

const BattleChestData& BattleChestController::WinTable() const
{
    // The first season, number 0, has a win table of its own, and all later ones share the other.
    return battleChestProfile.Seasison == 0 ? *gameManager.BattleChestSession1 : *gameManager.BattleChestSessionN;
}

int BattleChestController::WinTarget(int tier) const
{
    return RowOf(WinTable(), tier).WinBattle;
}

int BattleChestController::GetTotalEnemy() const
{
    // The targets change tables a season later than the rewards do.
    const BattleChestData2& table =
        battleChestProfile.Seasison > 1 ? *gameManager.BattleChestData2Session2 : *gameManager.BattleChestData2Session1;
    // ShownLevel counts from 1 and the rows from 0. It also stops at the last level, which keeps
    // the row valid on a finished track. A rate of 1.5 with 40 enemies in the wave asks for 60
    // kills.
    const float kills = RowOf(table, ShownLevel() - 1).Rate * static_cast<float>(battleChestProfile.TotalEnemyInWave);
    // A count of zero enemies would give a target of 0; the minimum of 1 keeps KillProgress from
    // dividing by zero.
    return std::max(1, SaturatingCast<int>(kills));
}

float BattleChestController::KillProgress() const
{
    if (IsEveryLevelReached())
        return 1;
    return std::min(1.0f, static_cast<float>(battleChestProfile.KillEnemyNumber) / static_cast<float>(GetTotalEnemy()));
}

// RewardIndex is the number of levels gained, so the track is complete once it equals the number
// of tiers.
bool BattleChestController::IsEveryLevelReached() const
{
    return battleChestProfile.RewardIndex >= BattleChestData2::TierCount;
}

int BattleChestController::ShownLevel() const
{
    return std::min(battleChestProfile.RewardIndex + 1, BattleChestData2::TierCount);
}

// Gains at most one level per call. With a target of 20, a count of 25 goes up a level and
// restarts from 0, not from 5.
bool BattleChestController::CheckLevelUp()
{
    if (IsEveryLevelReached() || battleChestProfile.KillEnemyNumber < GetTotalEnemy())
        return false;
    // The target depends on RewardIndex, so the kills are compared above, before the index moves
    // on.
    battleChestProfile.AddRewardIndex(1);
    MeasureWave();
    battleChestProfile.ResetKillEnemyNumber();
    return true;
}

bool BattleChestController::IsReached(int tier) const
{
    // With two levels gained, tiers 0 and 1 are reached and tier 2 is not. The win track instead
    // compares the season's wins with each tier's own target.
    if (BattleChestProfile::IsKillTrack())
        return tier < battleChestProfile.RewardIndex;
    return battleChestProfile.WinBattle >= WinTarget(tier);
}

ChestInfo2 BattleChestController::RewardAt(ChestCell cell) const
{
    // Win rewards are widened to the kill track's record, which lets Claim handle both tracks
    // alike.
    if (!BattleChestProfile::IsKillTrack())
        return {RewardOf(WinTable(), cell)};
    // Rewards change tables from season 1 on, while GetTotalEnemy keeps the first table through
    // season 1.
    const bool isFirstSeason = battleChestProfile.Seasison == 0;
    return RewardOf(isFirstSeason ? *gameManager.BattleChestData2Session1 : *gameManager.BattleChestData2Session2,
                    cell);
}

// Returns a reference into the profile, so writing through it records the claim. It works from a
// const method because the profile is held by reference.
bool& BattleChestController::ClaimMark(ChestCell cell) const
{
    BattleChestClaimInfo& claim = battleChestProfile.BattleChestClaimInfoList.at(static_cast<std::size_t>(cell.tier));
    return cell.lane == ChestLane::Premium ? claim.IsVipClaim : claim.IsFreeClaim;
}

ClaimState BattleChestController::StateOf(ChestCell cell) const
{
    if (!IsReached(cell.tier))
        return ClaimState::Locked;
    return ClaimMark(cell) ? ClaimState::Claimed : ClaimState::Ready;
}

bool BattleChestController::Claim(ChestCell cell)
{
    // Refuses locked and already claimed cells alike. As the mark is set before anything is paid,
    // a repeated claim pays nothing.
    if (StateOf(cell) != ClaimState::Ready)
        return false;
    ClaimMark(cell) = true;

    const ChestInfo2 reward = RewardAt(cell);
    int value = 0;
    switch (reward.chestType) {
    case BattleChestRewardType::Gold:
        value = reward.Gold;
        Profile().AddGoldNoEvent(value);
        break;
    case BattleChestRewardType::Gem:
        value = reward.Gem;
        Profile().AddGemNoEvent(value);
        break;
    case BattleChestRewardType::Solider:
        // Troops are only noted as owed here and are handed over by GrantClaimedTroops. The event
        // then carries a value of 0.
        soliderClaimData.OweMore({.troops = {{reward.SoliderType, reward.SoliderLevel}}});
        break;
    }
    EventManager::Instance().Raise(BattleChestRewardClaimEvent{.rewardType = reward.chestType, .value = value});
    return true;
}

} // namespace Pellmark
