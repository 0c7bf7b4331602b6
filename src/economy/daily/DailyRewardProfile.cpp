/*
 * Stores the index of the next daily tile and the midnight of the last claim. MarkClaimed writes
 * the midnight at once but moves the index in memory only, where it waits for Save.
 */
#include "economy/daily/DailyRewardProfile.h"

#include "framework/utils/Saturating.h"
#include "framework/utils/TimeUtils.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

#include <algorithm>

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

constexpr int LastWaveWithoutDailyReward = 3;

} // namespace

void DailyRewardProfile::Save()
{
    Saved::SetInt(DAILY_DAY_REWARD, dailyDayReward);
    Saved::SetFlag(CLAIM_DAILY_REWARD, IsClaim);
    SaveFinishTut();
}

void DailyRewardProfile::Load()
{
    dailyDayReward = Saved::Int(DAILY_DAY_REWARD, 0, 0, DayCount);
    IsClaim = Saved::Flag(CLAIM_DAILY_REWARD);
}

bool DailyRewardProfile::HasReachedDailyRewards() const
{
    // Wave 3 is still too early; wave 4 is the first that counts.
    return baseProfile.WaveCount > LastWaveWithoutDailyReward;
}

void DailyRewardProfile::SaveFinishTut() const
{
    Saved::SetFlag(FINISH_TUT, HasReachedDailyRewards());
}

void DailyRewardProfile::SaveTimeDayReward()
{
    // The stamp is kept in an int, so the wider clock value is narrowed with saturation.
    TimeDayReward = SaturatingCast<int>(TimeUtils::GetMidnightTimeOfDate(Platform::Clock().Now()));
    Saved::SetInt(TIME_DAY_REWARD, TimeDayReward);
}

void DailyRewardProfile::MarkClaimed()
{
    SaveTimeDayReward();
    SetDailyDayReward(dailyDayReward + 1);
}

void DailyRewardProfile::SetDailyDayReward(int day)
{
    // DayCount itself is allowed and means that no tile is left: a claim at 4 gives 5, and a
    // further one stays at 5.
    dailyDayReward = std::clamp(day, 0, DayCount);
}

} // namespace Pellmark
