#pragma once

#include "shell/profile/BaseModuleProfile.h"

#include <vector>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// Which of a tier's two rewards have been claimed this season.
struct BattleChestClaimInfo {
    int IndexReward = 0;
    bool IsFreeClaim = false;
    bool IsVipClaim = false;

    static BattleChestClaimInfo FromJson(const Json& json);
    Json ToJson() const;
};

/// The saved state of the battle chest's season.
class BattleChestProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    /// The remote values choose between tiers reached by wins and levels reached by kills.
    static bool IsKillTrack();
    static int TierCount();

    void Save() override;
    void Load() override;

    bool IsRunning() const { return SeasisonDurationInSecs > 0; }

    /// These count only while a season runs, and kills only on the kill track.
    void AddWinBattle(int value);
    void AddKillEnemyNumber(int value);
    void ResetKillEnemyNumber();
    void AddRewardIndex(int value);

    void SetSeasionDuration();
    void InitBattleChestClaimInfo();
    /// Clears the track for a new season. Kills are carried over.
    void ResetData();

    /// At least one for each tier.
    std::vector<BattleChestClaimInfo> BattleChestClaimInfoList;
    /// The chest has opened, which it does for good.
    bool BattleChestRunning = false;
    /// The kill track's current level; those below it are reached.
    int RewardIndex = 0;
    /// Counts from 0.
    int Seasison = 0;
    int WinBattle = 0;
    int SeasisonDurationInSecs = 0;
    /// The player has opened the panel at least once.
    bool IsFirstShow = false;
    /// The size of the wave that the player was on when the current level began.
    int TotalEnemyInWave = 0;
    int KillEnemyNumber = 0;

private:
    void LoadClaims();
    void PadClaims();
};

} // namespace Pellmark
