/*
 * Keeps the special offer's state across runs and holds the rules for counting losses and picking
 * the next package. GetRemoteConfig() sets IsShow, without which no loss is counted. Losses gather
 * in LoseWaveCount until HasLostEnough() reports the threshold; taking the package clears them and
 * ends the period.
 */
#include "economy/specialoffer/SpecialOfferProfile.h"

#include "engine/core/Log.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

void SpecialOfferProfile::Save()
{
    Saved::SetEnum(SPECIAL_OFFER_TYPE, SSpecialOfferType);
    Saved::SetInt(SPECIAL_OFFER_SHOW_COUNT, SpecialOfferShowCount);
    Saved::SetInt(SPECIAL_OFFER_TIME_DAY, SpecialOfferTimeDay);
    Saved::SetInt(SPECIAL_OFFER_REMAINING_TIME, CountDownRemaining);
    Saved::SetInt(LEVEL_SHOW_OFFER, LevelShowOffer);
    Saved::SetFlag(FIRST_OFFER_TAKEN, IsFirstOfferTaken);
    Saved::SetFlag(OFFER_1_TAKEN, IsOffer1Taken);
    Saved::SetFlag(OFFER_2_TAKEN, IsOffer2Taken);
    Saved::SetFlag(SPECIAL_OFFER_RUNNING_TAG, SpecialOfferRunningTag);
}

void SpecialOfferProfile::Load()
{
    SSpecialOfferType = Saved::Enum<SpecialOfferType>(SPECIAL_OFFER_TYPE);
    SpecialOfferShowCount = Saved::Int(SPECIAL_OFFER_SHOW_COUNT);
    SpecialOfferTimeDay = Saved::TimeStamp(SPECIAL_OFFER_TIME_DAY);
    // A period that ended by its package being taken leaves -1.
    const int savedSeconds = std::max(0, Saved::Int(SPECIAL_OFFER_REMAINING_TIME, 0, -1));
    // Time away uses up the period, so baseProfile.OfflineTime must be set before this runs: 600
    // saved seconds and 450 offline leave 150, while 900 offline leave 0, which counts as not
    // running.
    CountDownRemaining = std::max(0, savedSeconds - baseProfile.OfflineTime);
    LevelShowOffer = Saved::Int(LEVEL_SHOW_OFFER);
    IsFirstOfferTaken = Saved::Flag(FIRST_OFFER_TAKEN);
    IsOffer1Taken = Saved::Flag(OFFER_1_TAKEN);
    IsOffer2Taken = Saved::Flag(OFFER_2_TAKEN);
    SpecialOfferRunningTag = Saved::Flag(SPECIAL_OFFER_RUNNING_TAG);

    // Such a period would never be resumed, and so never end.
    if (SpecialOfferIsRunning() && !SpecialOfferRunningTag) {
        Saved::ReportDamage(SPECIAL_OFFER_REMAINING_TIME, "no period has ever started");
        CountDownRemaining = 0;
    }
}

void SpecialOfferProfile::GetRemoteConfig()
{
    IsShow = Remote().isSpecialOfferView;
}

void SpecialOfferProfile::AddLoseWaveCount(int value)
{
    if (SpecialOfferIsRunning() || baseProfile.WaveCount < Config().LevelOpenSpecialOffer || !IsShow)
        return;
    LoseWaveCount += value;
    Log::Info("<color=cyan>LoseWaveCount=>{}</color>", LoseWaveCount);
}

bool SpecialOfferProfile::HasLostEnough() const
{
    return LoseWaveCount >= Config().SpecitalOfferLostWaveMaximum;
}

void SpecialOfferProfile::MarkOfferTaken()
{
    ResetLoseWaveCount();
    CountDownRemaining = 0;
    IsFirstOfferTaken = true;
    // This flag is written to the save at once; the other changes made here reach it with the next
    // Save().
    Saved::SetFlag(FIRST_OFFER_TAKEN, true);
    (SSpecialOfferType == SpecialOfferType::SpecialOffer1 ? IsOffer1Taken : IsOffer2Taken) = true;
}

void SpecialOfferProfile::ChooseNextOffer()
{
    // From the first package, untaken, a SpecialOfferShowCount of 4 stays with it and 3 moves to
    // the second; once taken, it gives way at either count. A fresh profile holds SpecialOffer2
    // untaken, so its first call yields SpecialOffer1.
    const bool isFirstNext = SSpecialOfferType == SpecialOfferType::SpecialOffer1
                                 ? !IsOffer1Taken && SpecialOfferShowCount % 2 == 0
                                 : !IsOffer2Taken;
    SSpecialOfferType = isFirstNext ? SpecialOfferType::SpecialOffer1 : SpecialOfferType::SpecialOffer2;
}

} // namespace Pellmark
