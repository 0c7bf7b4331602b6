#pragma once

#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// Which daily tile comes next, and on which day the last one was claimed.
class DailyRewardProfile : public BaseModuleProfile {
public:
    static constexpr int DayCount = 5;

    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    /// The player is past the first three waves.
    bool HasReachedDailyRewards() const;
    /// Stores that, ahead of the next save.
    void SaveFinishTut() const;
    /// Stamps today as the day of the last claim.
    void SaveTimeDayReward();
    /// Stamps today and moves on to the next tile.
    void MarkClaimed();

    /// The index of the next tile; DayCount once the last has been claimed.
    int DailyDayReward() const { return dailyDayReward; }
    void SetDailyDayReward(int day);

    /// The daily reward is open to the player.
    bool IsFinishTut = false;
    /// The midnight that began the day of the last claim.
    int TimeDayReward = 0;

private:
    int dailyDayReward = 0;
    /// Only carried from save to save.
    bool IsClaim = false;
};

} // namespace Pellmark
