/*
 * Applies changes to the player's gold, gems, troops, levels and campaign position, and tells the
 * rest of the game through events. Rewards come in through Grant, which spreads them over the
 * currency, soldier, talent and wave methods. Upgrades and won waves also set up the random
 * profile's draw again when a top level or a new game level is reached. Prices are stored results,
 * so they must be recalculated after the purchase counts change. Of the methods here only
 * AddUpgrade saves; after the others the caller has to.
 */
#include "shell/profile/PlayerProfile.h"

#include "engine/core/Log.h"
#include "framework/utils/Saturating.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "progression/talents/TalentProfile.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/profile/PendingRewards.h"
#include "shell/profile/ProfileEvents.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Pellmark {

namespace {

int AddClamped(int value, int change, int max)
{
    // The sum saturates before it is clamped, so a huge change can't overflow: 5 with a change of
    // -8 gives 0.
    return std::clamp(SaturatingAdd(value, change), 0, max);
}

} // namespace

void PlayerProfile::AddGold(std::int64_t value)
{
    AddGoldNoEvent(value);
    RaiseGoldEvent();
}

void PlayerProfile::AddGem(int value)
{
    AddGemNoEvent(value);
    RaiseGemEvent();
}

void PlayerProfile::SpendGold(std::uint64_t price)
{
    // A price above the balance leaves 0 and is not refused, so callers check affordability first.
    gold -= std::min(gold, price);
    RaiseGoldEvent();
}

void PlayerProfile::AddGoldNoEvent(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    // Subtracting from 0 in unsigned arithmetic gives the size of a negative amount, even for the
    // lowest 64-bit value, whose plain negation would overflow. For -30 it gives 30, and a balance
    // of 20 then drops to 0.
    gold = value >= 0 ? SaturatingAdd(gold, bits) : gold - std::min(gold, 0 - bits);
}

void PlayerProfile::AddGemNoEvent(int value)
{
    gem = std::max(0, SaturatingAdd(gem, value));
}

void PlayerProfile::RaiseGoldEvent() const
{
    EventManager::Instance().Raise(ChangeGoldEvent{.Gold = gold});
}

void PlayerProfile::RaiseGemEvent() const
{
    EventManager::Instance().Raise(ChangeGemEvent{.Gem = gem});
}

void PlayerProfile::Grant(const Reward& reward)
{
    if (reward.gold > 0) {
        // Added directly because a reward's gold is unsigned and may exceed what AddGold's signed
        // parameter can hold.
        gold = SaturatingAdd(gold, reward.gold);
        RaiseGoldEvent();
    }
    if (reward.gem > 0)
        AddGem(reward.gem);
    for (const Troops& troops : reward.troops)
        GrantSoldier(troops.type, troops.count);
    talentProfile->Grant(reward.talents);
    // A step that the campaign has taken since it was owed is not taken again.
    if (const auto& won = reward.wonWave; won && won->level == GameLevel && won->wave == WaveIndex)
        PassWave(won->endsLevel ? WaveStep::NextLevel : WaveStep::NextWave);
}

int PlayerProfile::LevelOf(SoldierType type) const
{
    return type == SoldierType::None ? AllyCastleLevel : GetSoldier(type).Level;
}

int PlayerProfile::CalculateTotalSoldier() const
{
    int total = 0;
    for (const SoldierInfo& info : SoldierInfoArr)
        total += info.IsUnlocked ? info.Count : 0;
    return total;
}

bool PlayerProfile::CheckAllSoldierMaxLevel() const
{
    const auto isMaxed = [](const SoldierInfo& info) { return info.IsUnlocked && info.Level >= MaxUpgradeLevel; };
    return std::ranges::count_if(SoldierInfoArr, isMaxed) > 4;
}

void PlayerProfile::AddSoldier(SoldierType type, int count)
{
    SoldierInfo& info = SoldierInfoArr[type];
    info.Count = AddClamped(info.Count, count, SoldierInfo::MaxCount);
    // The event carries the change that was asked for, while the count in the info is already
    // clamped.
    EventManager::Instance().Raise(SoldierCountChangedEvent{.changedSoldierInfo = info, .changedCount = count});
}

void PlayerProfile::ForceUnlockSoldier(SoldierType type)
{
    if (type != SoldierType::None && !GetSoldier(type).IsUnlocked)
        RandomProfile->AddSoliderUnlock(type, true);
}

void PlayerProfile::GrantSoldier(SoldierType type, int count)
{
    ForceUnlockSoldier(type);
    AddSoldier(type, count);
}

void PlayerProfile::AddUpgrade(SoldierType type, UpgradeSource source, int levelIncreaseNumber)
{
    if (source == UpgradeSource::Gold)
        ++BuySlotCount;

    const bool isCastle = type == SoldierType::None;
    SoldierInfo& info = SoldierInfoArr[type];
    // Half the troops are used up, rounded in the player's favour: 7 leaves 4, and a single one
    // stays.
    if (!isCastle && source != UpgradeSource::ShopPackage)
        info.Count = (info.Count + 1) / 2;
    int& level = isCastle ? AllyCastleLevel : info.Level;
    level = std::clamp(level + levelIncreaseNumber, 1, SoldierInfo::MaxLevel);
    // Comes after the new level is set, so the draw is set up with this type already at its top.
    if (IsSoldierMaxLevel(type))
        RandomProfile->InitUpgradeSoldierRandomizer();

    EventManager& events = EventManager::Instance();
    if (isCastle) {
        events.Raise(CastleUpgradeEvent{});
    } else {
        events.Raise(SoldierUpgradedEvent{.upgradedSoldierInfo = info});
        events.Raise(SoldierCountChangedEvent{.changedSoldierInfo = info, .changedCount = info.Count});
    }

    // Uses the BuySlotCount raised at the start, and runs before the save.
    if (source == UpgradeSource::Gold)
        CalculateUpgradePrice();
    Save();
}

bool PlayerProfile::CheckUpgradeRandomSoldier(bool isFree)
{
    if ((!isFree && !CanUpgradeSoldierByGold()) || !RandomProfile->CanRandomUpgrade())
        return false;
    const SoldierType type = RandomProfile->GetRandomUpgradeSoldier();
    // Paid before AddUpgrade, which raises CurrentUpgradePrice and saves. The other way round, the
    // next, higher price would be charged and the save would miss the payment.
    if (!isFree)
        SpendGold(CurrentUpgradePrice);
    AddUpgrade(type, isFree ? UpgradeSource::Free : UpgradeSource::Gold);
    return true;
}

std::vector<SoldierType> PlayerProfile::UpgradeAll()
{
    std::vector<SoldierType> upgraded = RandomProfile->SoliderUnlockList();
    // None adds the castle, which the list of unlocked kinds is not relied on to contain; whatever
    // is at the top level is then removed.
    upgraded.insert(upgraded.begin(), SoldierType::None);
    std::erase_if(upgraded, [this](SoldierType type) { return IsSoldierMaxLevel(type); });
    for (const SoldierType type : upgraded)
        AddUpgrade(type, UpgradeSource::ShopPackage, 3);
    return upgraded;
}

bool PlayerProfile::AddWaveCount(int value)
{
    WaveCount += value;
    Log::Info("<color=cyan>WaveCount=>{}</color>", WaveCount);

    const SoliderUnlockData& unlocks = *Manager().soliderUnlockData;
    // Unlocks at most one kind per call. With thresholds of 3 and 5 and a count of 5, the kind at
    // 3 comes first if it is still locked, and the one at 5 waits for the next call. The list need
    // not be sorted, as entries not yet reached are skipped.
    for (std::size_t i = 0; i < unlocks.levelUnlockList.size(); ++i) {
        if (WaveCount < unlocks.levelUnlockList[i])
            continue;
        SoliderUnlockNew = unlocks.soliderList[i];
        if (!GetSoldier(SoliderUnlockNew).IsUnlocked) {
            RandomProfile->AddSoliderUnlock(SoliderUnlockNew, false);
            return true;
        }
    }
    return false;
}

bool PlayerProfile::PassWave(WaveStep step)
{
    // Counted before LevelUp, so that the upgrade draw is set up after a new kind has been
    // unlocked.
    const bool isUnlocked = AddWaveCount(1);
    if (step == WaveStep::NextLevel) {
        LevelUp(1);
        WaveIndex = 0;
    } else {
        ++WaveIndex;
    }
    return isUnlocked;
}

void PlayerProfile::LevelUp(int value)
{
    // At MaxGameLevel the level stays put, and PassWave then starts that level again from wave 0.
    GameLevel = std::clamp(SaturatingAdd(GameLevel, value), 1, MaxGameLevel);
    RandomProfile->InitUpgradeSoldierRandomizer();
}

void PlayerProfile::AddBuyArmyCount(int value)
{
    BuyArmyCount += value;
    CalculateArmyPrice();
}

void PlayerProfile::CalculateArmyPrice()
{
    CurrentArmyPrice = talentProfile->ReducePrice(Config().GetBuyArmyPrice(BuyArmyCount));
}

void PlayerProfile::CalculateUpgradePrice()
{
    CurrentUpgradePrice = talentProfile->ReducePrice(Config().GetUpgradePrice(BuySlotCount));
}

void PlayerProfile::CalculatePrices()
{
    CalculateArmyPrice();
    CalculateUpgradePrice();
    EventManager::Instance().Raise(PricesChangedEvent{});
}

bool PlayerProfile::CanUpgradeSoldierAndCastle() const
{
    return CanUpgradeSoldierByGold() && RandomProfile->CanRandomUpgrade();
}

std::uint64_t PlayerProfile::GetCoinFollowSummonCardNumber(int summonCardNumber)
{
    const GameConfiguration& config = Config();
    const int listed = static_cast<int>(config.ArmyPriceList.size());
    if (summonCardNumber < listed)
        return config.GetBuyArmyPrice(std::max(summonCardNumber, 0));

    // Past the price list, the end price grows by a factor for each further card. With 10 listed
    // prices, card number 10 gives the end price itself and 12 grows it twice.
    auto coins = SaturatingCast<std::uint64_t>(config.GetPriceBuyArmyEnd());
    for (int card = listed; card < summonCardNumber; ++card) {
        const auto grown = RoundHalfEven<std::uint64_t>(static_cast<float>(coins) * config.xGoldBuyArmy);
        // Once a step no longer changes the amount, later ones can't either, so a very large card
        // number doesn't keep the loop running.
        if (std::exchange(coins, grown) == grown)
            break;
    }
    return coins;
}

std::uint64_t PlayerProfile::RoundNumber(std::uint64_t number)
{
    // Goes to the next multiple even from an exact one: with a step of 100, 250 gives 300 and 300
    // gives 400.
    const auto nextMultiple = [number](std::uint64_t step) { return SaturatingAdd(number - number % step, step); };
    if (number <= 200)
        return number <= 100 ? 100 : number <= 150 ? 150 : 200;
    if (number <= 1000)
        return nextMultiple(100);
    if (number <= 2000)
        return number <= 1500 ? 1500 : 2000;
    return nextMultiple(1000);
}

bool PlayerProfile::CheckShowRatePopup() const
{
    return ShowRateCount <= Config().ShowRateMaximum;
}

bool PlayerProfile::CheckEndWaveInLevel() const
{
    return CheckShowRatePopup() && !IsRate && Manager().IsLastWaveOfLevel();
}

std::string PlayerProfile::PairToStr(SoldierType type, int count)
{
    // The kind is written as its position in SoldierType, so reordering that enumeration changes
    // what a text means.
    return fmt::format("{0}:{1}", static_cast<int>(type), count);
}

std::optional<std::pair<SoldierType, int>> PlayerProfile::StrToPair(std::string_view text)
{
    const auto ReadInt = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number, so an empty part, "12x" and the second half of "3:4:5"
        // are all refused.
        if (error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        return value;
    };
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> kind = ReadInt(text.substr(0, colon));
    const std::optional<int> count = ReadInt(text.substr(colon + 1));
    // The kind is checked before the cast, since it may later index an array. The count is not
    // limited here and may be negative.
    if (!kind || !count || *kind < 0 || *kind >= static_cast<int>(EnumCount<SoldierType>))
        return std::nullopt;
    return std::pair{static_cast<SoldierType>(*kind), *count};
}

} // namespace Pellmark
