/*
 * Compares a stored time with the clock to decide whether a daily reward is due, and opens the
 * panel accordingly. CheckDailyReward also refreshes the profile's fields and may correct the day,
 * so the start and request paths read DailyDayReward only after calling it.
 */
#include "economy/daily/DailyRewardController.h"

#include "economy/daily/DailyRewardPanel.h"
#include "economy/daily/DailyRewardProfile.h"
#include "framework/events/EventManager.h"
#include "framework/utils/TimeUtils.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

DailyRewardController::DailyRewardController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), dailyRewardProfile(*Profile().dailyRewardProfile)
{
}

bool DailyRewardController::CheckDailyReward()
{
    DailyRewardProfile& daily = dailyRewardProfile;
    // The stored flag replaces the one in memory, so a finish that was never saved counts as
    // unfinished here.
    daily.IsFinishTut = Saved::Flag(PlayerPrefParameter::FINISH_TUT);
    if (!daily.IsFinishTut)
        return false;

    daily.TimeDayReward = Saved::TimeStamp(PlayerPrefParameter::TIME_DAY_REWARD);
    // A day means more than a full day's seconds since the stored time, not a change of date: from
    // 20:00, the next one is due just after 20:00 tomorrow.
    const bool isNewDay = TimeUtils::NowInSeconds() - daily.TimeDayReward > TimeUtils::SecondsPerDay;
    // At day 0 the test passes even without a new day, so the first tile need not be waited for.
    if (!isNewDay && daily.DailyDayReward() > 0) {
        EventManager::Instance().Raise(RewardDailyEvent{.IsClaim = true});
        return false;
    }
    // With five tiles the last index is 4, so a count of 5 steps back to it.
    if (daily.DailyDayReward() == DailyRewardProfile::DayCount)
        daily.SetDailyDayReward(DailyRewardProfile::DayCount - 1);
    return true;
}

Routine DailyRewardController::CoOfferAtStart()
{
    co_await EndOfFrame();
    // A player who is too new is given one more frame, not turned away; the stored flag then
    // decides in CheckDailyReward.
    if (!dailyRewardProfile.HasReachedDailyRewards())
        co_await NextFrame();
    if (CheckDailyReward())
        Ui().dailyRewardPanel->SetInfo(dailyRewardProfile.DailyDayReward(), true);
}

void DailyRewardController::CheckShowDaily()
{
    if (!dailyRewardProfile.HasReachedDailyRewards())
        return;
    dailyRewardProfile.IsFinishTut = true;
    Ui().dailyRewardPanel->CheckShowDailyReward();
}

bool DailyRewardController::OpenOnRequest()
{
    if (!dailyRewardProfile.HasReachedDailyRewards())
        return false;
    // The test reads the stored flag, and there may have been no save since the fourth wave.
    dailyRewardProfile.SaveFinishTut();

    DailyRewardPanel& panel = *Ui().dailyRewardPanel;
    if (CheckDailyReward()) {
        panel.SetInfo(dailyRewardProfile.DailyDayReward(), false);
        Ui().GetQueue();
    } else {
        panel.SetDailyClaimed(dailyRewardProfile.DailyDayReward());
    }
    return true;
}

} // namespace Pellmark
