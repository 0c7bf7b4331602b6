/*
 * Applies rewards, unlocks and levels to the talent state, and derives price reductions and boosts
 * per soldier kind from it. Grant sends a talent level through AddLevel and a stat gain to a
 * soldier row. AddLevel adds its step to the boost totals directly, while GetTalentBoostDict sums
 * them anew from all talents.
 */
#include "progression/talents/TalentProfile.h"

#include "engine/core/Log.h"
#include "framework/utils/Saturating.h"
#include "progression/talents/TalentData.h"
#include "shell/core/GameManager.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

namespace {

/// Stops at the most that a save may hold.
void Increase(int& value, int amount)
{
    // The saturating sum comes first, so that it cannot overflow before it is cut to MaxCount.
    value = std::min(SaturatingAdd(value, amount), Saved::MaxCount);
}

} // namespace

void SoliderTalentInfo::Raise(UpdateTalentType stat, int real, int fake)
{
    Increase(stats[stat].real, real);
    Increase(stats[stat].fake, fake);
}

void SoliderTalentInfo::LevelUp()
{
    Increase(level, 1);
}

void TalentProfile::Grant(const TalentReward& reward)
{
    if (reward.levelUp)
        AddLevel(*reward.levelUp);
    if (const auto& gain = reward.gain) {
        SoliderTalentInfo& row = SoliderTalentInfos.at(gain->row);
        row.Raise(gain->stat, gain->real, gain->fake);
        row.LevelUp();
    }
}

bool TalentProfile::IsUnlocked(TalentType type) const
{
    return std::ranges::find(TalentUnlockList, type) != TalentUnlockList.end();
}

void TalentProfile::Unlock(TalentType type)
{
    // The talent must not be unlocked yet: the list is meant to hold each one once, and loading
    // checks for that.
    TalentUnlockList.push_back(type);
    talentUnlockInfo.push_back({.talentType = type});
    OnReductionChanged(type);
}

void TalentProfile::AddLevel(TalentType type)
{
    const TalentConfig& config = Manager().talentInfoData->TalentConfigs[type];
    TalenInfo& info = TalentInfoList[type];
    Increase(info.Level, 1);
    Increase(info.PercentReal, config.ShowReal);
    Increase(info.PercentFake, config.ShowFake);
    Log::Info("<color=cyan>=>{0},Level:{1},Fake:{2},Real:{3}</color>", NameOf(type), info.Level, info.PercentFake,
              info.PercentReal);
    // Passes on the step, not the new total, because the earlier levels are already summed. A
    // talent that goes from 10 to 15 percent adds 5.
    CheckAddToTalentBoostDict(type, config.ShowReal);
    OnReductionChanged(type);
}

void TalentProfile::OnReductionChanged(TalentType type)
{
    // The prices follow at once, not at the next start.
    if (type == TalentType::GoldReduction)
        baseProfile.CalculatePrices();
}

std::uint64_t TalentProfile::ReducePrice(std::uint64_t price) const
{
    // Even a locked talent carries the percent of its first level, so the lock has to be checked
    // here.
    if (!IsUnlocked(TalentType::GoldReduction))
        return price;
    const float share = static_cast<float>(TalentInfoList[TalentType::GoldReduction].PercentReal) / 100;
    // At 25 percent, a price of 250 gives 62.5, which rounds to the even 62 and leaves 188. A
    // reduction of more than the whole price stops at 0.
    return SaturatingSubtract(price, RoundHalfEven<std::uint64_t>(share * static_cast<float>(price)));
}

const SoliderTalentInfo* TalentProfile::GetTalentInfo(SoldierType soldierType) const
{
    const std::vector<SoldierType>& order = Manager().soliderUnlockData->soliderList;
    // The position in the unlock order is the row number. A kind that is not listed gets the
    // list's size, which lies past the rows as long as the list has at least that many kinds.
    const auto index = std::ranges::find(order, soldierType) - order.begin();
    return index < SoldierTalentRows ? &SoliderTalentInfos.at(index) : nullptr;
}

void TalentProfile::Add(int index, UpdateTalentType talentType, int value)
{
    Grant({.gain = StatGain{.row = index, .stat = talentType, .real = value}});
}

void TalentProfile::GetTalentBoostDict()
{
    // The totals are added up, so without this reset a second load would count every percent
    // twice.
    TalentBoostDict = {};
    for (const TalenInfo& info : TalentInfoList)
        CheckAddToTalentBoostDict(info.talentType, info.PercentReal);
}

void TalentProfile::CheckAddToTalentBoostDict(TalentType type, int boostPercent)
{
    const TalentConfig& config = Manager().talentInfoData->TalentConfigs[type];
    if (config.GetTalentIndex() == TalentIndex::None)
        return;
    for (const SoldierType kind : config.affectedSoldierTypes)
        Increase(TalentBoostDict[kind][config.GetTalentIndex()], boostPercent);
}

} // namespace Pellmark
