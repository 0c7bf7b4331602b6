/*
 * Runs the lucky wheel's cycle of spins and keeps it across runs. A free spin starts the cooldown
 * and opens a video spin; using that one leaves only the wait, and the end of the timer brings the
 * free spin back. Spin returns a slot index, for which ItemInfoList holds the prize worked out
 * from the player's wave gold and unlocked kinds. Load needs the recruiting profile's unlock data
 * and the time the player was last online.
 */
#include "economy/luckyspin/LuckySpinProfile.h"

#include "framework/utils/TimeUtils.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/TableReading.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

std::int64_t LastMidnight()
{
    return TimeUtils::GetMidnightTimeOfDate(Platform::Clock().Now());
}

} // namespace

LuckySpinProfile::LuckySpinProfile(PlayerProfile& baseProfile)
    : BaseModuleProfile(baseProfile), data(*Manager().SpinData)
{
    NextSpinCountDown.TerminateCallback.Add(this, &LuckySpinProfile::OnCoolDownFinished);
    // The randomizer deals in slot indexes, not prizes, each weighted by its slot's rate.
    for (int index = 0; const LuckySpinItemData& slot : data.itemDataList)
        randomizer.AddOrUpdateValue(index++, slot.rate);
}

void LuckySpinProfile::Save()
{
    Saved::SetEnum(SPIN_STATE, SpinState);
    Saved::SetFlag(IS_COMPLETE_SPIN_TUT, IsCompleteTut);
    Saved::SetFlag(IS_FIRST_SPIN, isFirstSpin);
    Saved::SetInt(SPIN_COUNT, spinCount);
    // The seconds left are stored, not a point in time, so Init has to take off the time spent
    // offline.
    Saved::SetInt(NEXT_FREE_SPIN_COUNTDOWN, SecondsToFreeSpin());

    std::vector<Json> prizes;
    prizes.reserve(rewardedSoldierList.size());
    for (const Troops& prize : rewardedSoldierList)
        prizes.push_back(Json::Object({{"Key", prize.type}, {"Value", prize.count}}));
    Saved::SetText(REWARDED_SOLDIER_LIST, prizes.empty() ? "" : Json::Array(prizes).Dump());
}

void LuckySpinProfile::Load()
{
    SpinState = Saved::Enum<LuckySpinState>(SPIN_STATE);
    IsCompleteTut = Saved::Flag(IS_COMPLETE_SPIN_TUT);
    // True when nothing is stored, so a new player gets the configured first result.
    isFirstSpin = Saved::Flag(IS_FIRST_SPIN, true);
    spinCount = Saved::Int(SPIN_COUNT);
    LoadRewardedSoldiers();
    // Init works on the state and the count, so both must have been read by now.
    Init(Saved::Int(NEXT_FREE_SPIN_COUNTDOWN, 0, 0, TimeUtils::SecondsPerDay));

    // One past the index, because KindOfTier is to pick kinds that come after Archer or Dragon in
    // the unlock list, and otherwise falls back on those two.
    archerUnlockIndex = baseProfile.RandomProfile->GetSoldierUnlockIndex(SoldierType::Archer) + 1;
    dragonUnlockIndex = baseProfile.RandomProfile->GetSoldierUnlockIndex(SoldierType::Dragon) + 1;
}

void LuckySpinProfile::LoadRewardedSoldiers()
{
    Saved::ReadJson(REWARDED_SOLDIER_LIST, [this](const Json& json) {
        for (const Json& prize : json.Items()) {
            Saved::Attempt(REWARDED_SOLDIER_LIST, [&] {
                // Both fields are read before anything is added, so an entry that throws leaves no
                // half-filled prize.
                rewardedSoldierList.push_back({ReadKind(prize["Key"]), prize["Value"].Get<int>()});
            });
        }
    });
}

void LuckySpinProfile::Init(int nextFreeSpinCountDown)
{
    // Last online before today's midnight means a new day: the free spin is back and the saved
    // countdown no longer counts.
    if (baseProfile.LastOnlineTimeInSecs < LastMidnight()) {
        SpinState = LuckySpinState::FreeSpin;
        spinCount = 0;
        return;
    }
    // A saved free spin comes back too, through a cooldown of no length.
    if (SpinState != LuckySpinState::VideoSpin)
        SpinState = LuckySpinState::CoolDown;
    // With 600 seconds saved and 200 offline, 400 remain; after 1000 offline it is 0, not a
    // negative time.
    LaunchCoolDown(std::max(0, nextFreeSpinCountDown - baseProfile.OfflineTime));
}

int LuckySpinProfile::Spin()
{
    // No slot: callers must test for -1 before they use the result as an index.
    if (SpinState == LuckySpinState::CoolDown)
        return -1;
    if (SpinState == LuckySpinState::VideoSpin) {
        // No new timer here, as the cooldown from the free spin is the one being waited for.
        SpinState = LuckySpinState::CoolDown;
        return randomizer.GetRandom();
    }

    SpinState = LuckySpinState::VideoSpin;
    // Counted before the lookup, so the day's first free spin asks for the cooldown of spin 1.
    const int coolDown = data.GetNextFreeSpinCoolDown(++spinCount);
    const std::int64_t toMidnight = LastMidnight() + TimeUtils::SecondsPerDay - TimeUtils::NowInSeconds();
    // The wait never runs past midnight. With a cooldown of 1800 seconds and 600 to midnight, the
    // timer gets 600 and the count restarts when it ends. A cooldown of 0, from a list used up,
    // waits for midnight too.
    isNextDay = coolDown <= 0 || toMidnight < coolDown;
    LaunchCoolDown(isNextDay ? toMidnight : coolDown);
    // The very first free spin lands on the configured slot. The exchange clears the flag, so
    // later ones are drawn.
    return std::exchange(isFirstSpin, false) ? Config().firstSpinResult : randomizer.GetRandom();
}

int LuckySpinProfile::SpinForVideo()
{
    // A free spin still in hand is left untouched: neither the state, the count nor the timer
    // changes.
    if (SpinState == LuckySpinState::FreeSpin)
        return randomizer.GetRandom();
    return Spin();
}

void LuckySpinProfile::LaunchCoolDown(std::int64_t seconds)
{
    NextSpinCountDown.SetInfo(static_cast<int>(seconds), 0);
    Manager().processManager.LaunchProcess(NextSpinCountDown);
}

void LuckySpinProfile::OnCoolDownFinished()
{
    if (std::exchange(isNextDay, false))
        spinCount = 0;
    // Set before the callback, so that listeners already find the free spin. A video spin not used
    // by now gives way to it.
    SpinState = LuckySpinState::FreeSpin;
    CooldownFinishedCallback();
}

int LuckySpinProfile::SecondsToFreeSpin() const
{
    return NextSpinCountDown.IsRunning() ? std::max(0, NextSpinCountDown.Current) : 0;
}

void LuckySpinProfile::StoreRewardSoldier(SoldierType soldierType, int level)
{
    // The level ends up as the entry's count. Saving at once keeps the prize if the game closes
    // before it is handed out.
    rewardedSoldierList.push_back({soldierType, level});
    Save();
}

void LuckySpinProfile::GetItemInfos()
{
    // Rebuilt in slot order, so that an index from Spin fits this list as well.
    ItemInfoList.clear();
    for (const LuckySpinItemData& slot : data.itemDataList)
        ItemInfoList.push_back(Resolve(slot));
}

LuckySpinItemInfo LuckySpinProfile::Resolve(const LuckySpinItemData& slot) const
{
    if (slot.Type == LuckySpinItemType::Troop)
        return {slot.Type, static_cast<std::uint64_t>(KindOfTier(slot.value)), slot.count, {}};
    if (slot.Type == LuckySpinItemType::Gold) {
        // The slot's value multiplies the wave's gold: 200 with a value of 3 gives 600, and the 3
        // is passed on as the count. Saturation keeps a huge product from wrapping.
        const std::int64_t gold = SaturatingMultiply(Manager().GetCurrentWaveTotalGold(), slot.value);
        return {slot.Type, SaturatingCast<std::uint64_t>(gold), slot.value, slot.icon};
    }
    return {};
}

SoldierType LuckySpinProfile::KindOfTier(int tier) const
{
    const std::vector<SoldierType>& unlocked = baseProfile.RandomProfile->SoliderUnlockList();
    const auto nthLatest = [&unlocked](int n, int earliestIndex, SoldierType fallback) {
        // With 6 kinds unlocked and n at 3 this is index 3, the third from the end. It is signed,
        // so that a list shorter than n gives a negative index instead of a huge one.
        const int index = static_cast<int>(unlocked.size()) - n;
        return index >= earliestIndex ? unlocked[static_cast<std::size_t>(index)] : fallback;
    };
    if (tier == 1)
        return nthLatest(3, lancerUnlockIndex, SoldierType::Lancer);
    if (tier == 2)
        return nthLatest(2, archerUnlockIndex, SoldierType::Archer);
    // Until Dragon is unlocked, the top tier is Dragon itself; after that it is the latest kind,
    // provided it came after Dragon.
    if (std::ranges::count(unlocked, SoldierType::Dragon) == 0)
        return SoldierType::Dragon;
    return nthLatest(1, dragonUnlockIndex, SoldierType::Dragon);
}

} // namespace Pellmark
