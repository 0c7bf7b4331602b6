/*
 * Reads the game's tuning from JSON, section by section, and answers the price, castle and chance
 * questions built on it. Small readers put limits on the values as they come in, and the later
 * calculations lean on those limits instead of checking again. Army and upgrade prices share one
 * formula, as slow and freeze chances share one roll. The castle and lucky percent rules use no
 * loaded values and are static.
 */
#include "shell/data/GameConfiguration.h"

#include "engine/core/Random.h"
#include "framework/utils/Saturating.h"
#include "shell/data/TableReading.h"

#include <cmath>

namespace Pellmark {

namespace {

// In percent, and used with both signs: added for Perfect, taken off for Terrible.
constexpr float LuckyPercent = 20;

/// A new profile shows this talent price before it has read the configured one.
constexpr int TalentBasePrice = 100;

// Percentages are on a scale of 0 to 100, not 0 to 1, which is also the scale that Roll compares
// against.
float ReadPercent(const Json& json)
{
    return json.GetInRange(0.0f, 100.0f);
}

// The order in the file is kept, because PriceAt uses the purchase count as the index.
std::vector<int> ReadPriceList(const Json& json)
{
    std::vector<int> prices;
    for (const Json& price : FilledItems(json))
        prices.push_back(price.GetPositive<int>());
    return prices;
}

// A factor of 1 keeps the price level, while a smaller one would make it fall with every purchase
// past the list. NaN does not pass either, since comparing it gives false.
float ReadGrowth(const Json& json)
{
    const auto factor = json.Get<float>();
    json.Expect(factor >= 1, "a factor of at least 1");
    return factor;
}

// Appends to the list, so it expects a configuration whose list is still empty.
void ReadStart(const Json& json, GameConfiguration& config)
{
    for (const Json& kind : FilledItems(json["StartSoldierTypeList"]))
        config.StartSoldierTypeList.push_back(ReadKind(kind));
    config.startSoldierCount = json["startSoldierCount"].GetPositive<int>();
}

void ReadBattle(const Json& json, GameConfiguration& config)
{
    // Wave times are multiples of this, so 0 would turn every wait into none.
    config.TimeUnit = json["TimeUnit"].GetPositive<float>();
    config.meleeAttackRange = json["meleeAttackRange"].GetPositive<float>();
    config.meleeDetectEnemyRange = json["meleeDetectEnemyRange"].GetPositive<float>();
    config.mageSlowTime = json["mageSlowTime"].GetPositive<float>();
    config.mageSlowChancePercent = ReadPercent(json["mageSlowChancePercent"]);
    // At 100 an attack would take for ever.
    config.speedSlowPercent = json["speedSlowPercent"].GetInRange(0.0f, 99.0f);
    config.freezeTime = json["freezeTime"].GetPositive<float>();
    config.freezeChancePercent = ReadPercent(json["freezeChancePercent"]);
    config.pvpRewardGem = ReadNotNegative<int>(json["pvpRewardGem"]);
}

void ReadPrices(const Json& json, GameConfiguration& config)
{
    config.ArmyPriceList = ReadPriceList(json["ArmyPriceList"]);
    config.xGoldBuyArmy = ReadGrowth(json["xGoldBuyArmy"]);
    config.upgradePriceList = ReadPriceList(json["upgradePriceList"]);
    config.xGoldUpgradeArmy = ReadGrowth(json["xGoldUpgradeArmy"]);
    // Both bounds are the same, so the asset must give exactly TalentBasePrice. To change the
    // price, change the constant and the asset together, or the price shown by a new profile would
    // differ from the configured one.
    config.talentUpgradeGoldDefault = json["talentUpgradeGoldDefault"].GetInRange(TalentBasePrice, TalentBasePrice);
    config.XGoldUpgradeTalent = ReadGrowth(json["XGoldUpgradeTalent"]);
    config.GemNormalSlotTroop = json["GemNormalSlotTroop"].GetPositive<int>();
    config.GemEpicSlotTroop = json["GemEpicSlotTroop"].GetPositive<int>();
}

void ReadDurations(const Json& json, GameConfiguration& config)
{
    config.durationTime1 = json["durationTime1"].GetPositive<int>();
    config.durationTime2 = json["durationTime2"].GetPositive<int>();
    config.durationSecretShop2 = json["durationSecretShop2"].GetPositive<int>();
    config.SpecialOfferDurationInSecs = json["SpecialOfferDurationInSecs"].GetPositive<int>();
    config.BattleChestDurationInSecs = json["BattleChestDurationInSecs"].GetPositive<int>();
    config.talentVideoDurationInSecs = json["talentVideoDurationInSecs"].GetPositive<int>();
}

void ReadOpenings(const Json& json, GameConfiguration& config)
{
    // Zero is accepted for these thresholds and stands for no finished waves at all.
    config.activeSecretShopWave = ReadNotNegative<int>(json["activeSecretShopWave"]);
    config.WaveShowSellSoliderPopup = ReadNotNegative<int>(json["WaveShowSellSoliderPopup"]);
    config.WaveOpenBattleChest = ReadNotNegative<int>(json["WaveOpenBattleChest"]);
    config.LevelUnlockTalent = ReadNotNegative<int>(json["LevelUnlockTalent"]);
    config.LuckySpinViewStartWave = ReadNotNegative<int>(json["LuckySpinViewStartWave"]);
    config.ShowPvPIconLevel = ReadNotNegative<int>(json["ShowPvPIconLevel"]);
    config.PvPUnlockLevel = ReadNotNegative<int>(json["PvPUnlockLevel"]);
    config.FlyChestOpenToWave = ReadNotNegative<int>(json["FlyChestOpenToWave"]);
    config.WaveUnlockVideoUpgrade = ReadNotNegative<int>(json["WaveUnlockVideoUpgrade"]);
}

void ReadOffers(const Json& json, GameConfiguration& config)
{
    config.Segment1 = ReadNotNegative<int>(json["Segment1"]);
    config.Segment2n = ReadNotNegative<int>(json["Segment2n"]);
    config.LevelOpenSpecialOffer = ReadNotNegative<int>(json["LevelOpenSpecialOffer"]);
    config.SpecitalOfferLostWaveMaximum = json["SpecitalOfferLostWaveMaximum"].GetPositive<int>();
    config.firstSpinResult = ReadNotNegative<int>(json["firstSpinResult"]);
    config.PercentShow = json["PercentShow"].GetInRange(0, 100);
    config.ShowRateMaximum = ReadNotNegative<int>(json["ShowRateMaximum"]);
}

// Looks up the price while the list lasts, then multiplies the last entry by a power of the
// factor. With prices 10, 20, 30 and factor 1.5, count 2 gives 30, count 3 gives 30 again because
// the exponent is 0, and count 4 gives 45. The list must hold at least one price.
std::uint64_t PriceAt(const std::vector<int>& prices, float factor, int count)
{
    const int listed = static_cast<int>(prices.size());
    // A negative count is raised to 0 and gets the first price.
    if (count < listed)
        return static_cast<std::uint64_t>(prices[static_cast<std::size_t>(std::max(count, 0))]);
    const float growth = std::pow(factor, static_cast<float>(count - listed));
    // Computed in float, so large prices carry only about seven significant digits. A half goes to
    // the even neighbour: 67.5 becomes 68.
    return RoundHalfEven<std::uint64_t>(static_cast<float>(prices.back()) * growth);
}

bool Roll(float percent)
{
    // The comparison is strict, so 0 percent never succeeds. At 20 percent a roll of 19 succeeds
    // and a roll of 20 does not.
    return percent > static_cast<float>(Random::Rules().Range(0, 100));
}

} // namespace

// The readers together set each field, so the defaults in the struct do not show through in a
// loaded configuration. A new field needs its own line in one of them.
GameConfiguration GameConfiguration::FromJson(const Json& json)
{
    GameConfiguration config;
    ReadStart(json["start"], config);
    ReadBattle(json["battle"], config);
    ReadPrices(json["prices"], config);
    ReadDurations(json["seconds"], config);
    ReadOpenings(json["opensAtWave"], config);
    ReadOffers(json["offers"], config);
    return config;
}

std::uint64_t GameConfiguration::GetBuyArmyPrice(int buyCount) const
{
    return PriceAt(ArmyPriceList, xGoldBuyArmy, buyCount);
}

std::uint64_t GameConfiguration::GetUpgradePrice(int upgradeCount) const
{
    return PriceAt(upgradePriceList, xGoldUpgradeArmy, upgradeCount);
}

float GameConfiguration::GetPriceBuyArmyEnd() const
{
    // Left unrounded, unlike GetBuyArmyPrice. With a last price of 30 and factor 1.5 it is 45, the
    // price at a count one above the list's length.
    return xGoldBuyArmy * static_cast<float>(ArmyPriceList.back());
}

float GameConfiguration::GetCastleHp(int castleLevel)
{
    // 5, 10, 20, then ten times each.
    const int decade = castleLevel / 3;
    // Level 7 has decade 2 and remainder 1, so it gives 10 * 100 = 1000. Level 3 has decade 1 and
    // remainder 0, so it gives 5 * 10 = 50.
    const int remainder = castleLevel % 3;
    const float leading = remainder == 0 ? 5.0f : remainder == 1 ? 10.0f : 20.0f;
    const float hp = leading * std::pow(10.0f, static_cast<float>(decade));
    // From level 114 on, the product no longer fits a float and becomes infinity. The cap turns
    // that into the largest finite value.
    return std::min(hp, std::numeric_limits<float>::max());
}

float GameConfiguration::GetAttackLuckyPercent(LuckyType luckyType)
{
    switch (luckyType) {
    case LuckyType::Perfect:
        return LuckyPercent;
    case LuckyType::Terrible:
        return -LuckyPercent;
    default:
        return 0;
    }
}

bool GameConfiguration::GetSlowChance() const
{
    return Roll(mageSlowChancePercent);
}

bool GameConfiguration::GetFreezeChance() const
{
    return Roll(freezeChancePercent);
}

} // namespace Pellmark
