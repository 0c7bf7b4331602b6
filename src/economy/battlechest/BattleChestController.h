#pragma once

#include "economy/battlechest/BattleChestData.h"
#include "engine/routine/Routine.h"
#include "framework/process/CountDownProcess.h"
#include "shell/core/BaseModuleController.h"
#include "shell/profile/PendingRewards.h"

namespace Pellmark {

class BattleChestProfile;

/// The two rewards of a tier.
enum class ChestLane { Normal, Premium };

/// The place of one reward on the track.
struct ChestCell {
    int tier = 0;
    ChestLane lane = ChestLane::Normal;
};

enum class ClaimState { Locked, Ready, Claimed };

/// The seasonal reward track: it opens and ends seasons, decides what is reached, and pays claims.
class BattleChestController : public BaseModuleController {
public:
    BattleChestController(GameController& gameController, GameManager& gameManager);

    const BattleChestProfile& Season() const { return battleChestProfile; }

    /// Opens the chest, once, after a battle. True when it did.
    bool CheckStartBattleChest();
    /// At the start of the game: resumes the saved season and returns true, or ends one that ran out meanwhile.
    bool CheckBattleChestStartGame();

    // The win track

    int WinTarget(int tier) const;

    // The kill track

    /// The kills that the current level takes; at least 1.
    int GetTotalEnemy() const;
    /// From 0 to 1.
    float KillProgress() const;
    bool IsEveryLevelReached() const;
    /// Counts from 1, and stays at the last level once that is reached.
    int ShownLevel() const;
    /// Goes up a level when its kills are made, and drops those beyond them. True when it did.
    bool CheckLevelUp();

    // Rewards

    bool IsReached(int tier) const;
    ChestInfo2 RewardAt(ChestCell cell) const;
    ClaimState StateOf(ChestCell cell) const;
    /// False unless the reward is ready. Gold and gems arrive at once, without their events; troops are owed.
    bool Claim(ChestCell cell);
    void GrantClaimedTroops() { soliderClaimData.Grant(); }

private:
    Routine CoStartCountDown();
    void StartCountDown(int duration);
    void BattleChestTimeDurationUpdate(int current);
    void BattleChestTimeDurationFinish();
    void MeasureWave();

    const BattleChestData& WinTable() const;
    bool& ClaimMark(ChestCell cell) const;

    BattleChestProfile& battleChestProfile;
    CountDownProcessPause BattleChestCountDownProgress;
    PendingReward soliderClaimData;
};

/// The module that the GameController holds.
BattleChestController& Chest();

} // namespace Pellmark
