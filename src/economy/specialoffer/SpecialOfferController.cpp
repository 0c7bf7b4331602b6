/*
 * Decides when a special offer period starts, runs its countdown and raises the events that the
 * offer's views listen to. A period begins on a new day or after a wave, and one held in the
 * profile resumes when the game starts. Each of these ways ends in RunCountDown, whose ticks store
 * the time left. Taking the offer ends the period through the same countdown.
 */
#include "economy/specialoffer/SpecialOfferController.h"

#include "economy/shop/ShopConfigData.h"
#include "economy/specialoffer/SpecialOfferEvents.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "engine/core/Log.h"
#include "framework/utils/Saturating.h"
#include "framework/utils/TimeUtils.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

SpecialOfferController::SpecialOfferController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), profile(*gameManager.playerProfile->specialOfferProfile)
{
    countDownProgressPause.TimeUpdateCallback.Add(this, &SpecialOfferController::OnTick);
    countDownProgressPause.TerminateCallback.Add(this, &SpecialOfferController::OnPeriodEnd);
}

bool SpecialOfferController::CanStart() const
{
    return !profile.SpecialOfferIsRunning() && Profile().GameLevel >= Config().LevelOpenSpecialOffer && profile.IsShow;
}

bool SpecialOfferController::CheckSpecialOfferNewDay()
{
    // The stamp is the midnight that StartPeriod stored, not the moment the period began. The
    // comparison is strict, so at exactly SecondsPerDay it is still too early.
    if (!CanStart() || TimeUtils::NowInSeconds() - profile.SpecialOfferTimeDay <= TimeUtils::SecondsPerDay)
        return false;
    Log::Info("<color=cyan>=>SpecialOffer New day</color>");
    StartPeriod();
    return true;
}

bool SpecialOfferController::CheckStartSpecialOffer(bool isWin)
{
    const bool wasTaken = profile.IsOffer1Taken || profile.IsOffer2Taken;
    // After a win it is due only if neither offer was taken and WaveIndex is 0 or less; after a
    // loss HasLostEnough alone decides.
    const bool isDue = isWin ? !wasTaken && Profile().WaveIndex <= 0 : profile.HasLostEnough();
    if (!CanStart() || !isDue)
        return false;
    StartPeriod();
    return true;
}

void SpecialOfferController::CheckSpecialOfferStartGame()
{
    // Without the tag there is no period to resume. With it, a period that no longer runs makes
    // way for the next offer.
    if (!profile.SpecialOfferRunningTag)
        return;
    if (profile.SpecialOfferIsRunning())
        RunCountDown(profile.CountDownRemaining);
    else
        profile.ChooseNextOffer();
}

void SpecialOfferController::StartPeriod()
{
    ++profile.SpecialOfferShowCount;
    profile.SpecialOfferRunningTag = true;
    profile.IsOffer1Taken = profile.IsOffer2Taken = false;
    const TimeUtils::LocalTime now = TimeUtils::ConvertToDateTimeLong(TimeUtils::NowInSeconds());
    profile.SpecialOfferTimeDay = SaturatingCast<int>(TimeUtils::GetMidnightTimeOfDate(now));
    RunCountDown(Config().SpecialOfferDurationInSecs);
}

void SpecialOfferController::RunCountDown(int seconds)
{
    countDownProgressPause.SetInfo(seconds, 0);
    gameManager.processManager.LaunchProcess(countDownProgressPause);
    EventManager::Instance().Raise(StartSpecialOfferEvent{});
}

void SpecialOfferController::OnTick(int seconds)
{
    // Storing each tick lets a restart go on from here: with 95 seconds left, the resumed
    // countdown begins at 95.
    profile.CountDownRemaining = seconds;
    EventManager::Instance().Raise(SpecialOfferTimeEvent{.TimeProcess = seconds});
}

void SpecialOfferController::OnPeriodEnd()
{
    profile.ResetLoseWaveCount();
    // Raised before the next offer is chosen, so listeners called during it still find the offer
    // that has ended.
    EventManager::Instance().Raise(EndSpecialOfferEvent{});
    profile.ChooseNextOffer();
}

const IapPackageInfo& SpecialOfferController::CurrentPackage() const
{
    const ShopConfigData& catalogue = *gameManager.ShopData;
    const bool isFirst = profile.SSpecialOfferType == SpecialOfferType::SpecialOffer1;
    return isFirst ? catalogue.specialOfferPackInfo : catalogue.specialOffer2PackInfo;
}

bool SpecialOfferController::OnOfferTaken()
{
    // After the period has ended nothing is marked as taken, and the caller learns it from false.
    if (!profile.SpecialOfferIsRunning())
        return false;
    profile.MarkOfferTaken();
    // It finishes at its next tick.
    countDownProgressPause.Current = 0;
    return true;
}

} // namespace Pellmark
