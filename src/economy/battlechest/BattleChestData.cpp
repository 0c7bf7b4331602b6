/*
 * Reads the win and kill tables of the battle chest from JSON and checks their shape while
 * loading. Each season reader takes its tiers from ReadTiers and builds them from row records,
 * which in turn read a normal and a premium reward. Both reward types go through
 * ChestInfo2::FromJson, so the rules for amounts stand in one place.
 */
#include "economy/battlechest/BattleChestData.h"

#include "shell/data/TableReading.h"

#include <fmt/core.h>

namespace Pellmark {

namespace {

std::vector<Json> ReadTiers(const Json& json, int count)
{
    std::vector<Json> tiers = json.Items();
    // The count must match exactly, as the controller takes the same TierCount for the end of the
    // kill track.
    json.Expect(std::ssize(tiers) == count, fmt::format("{} tiers", count));
    return tiers;
}

} // namespace

ChestInfo ChestInfo::FromJson(const Json& json)
{
    // NOLINTNEXTLINE(cppcoreguidelines-slicing): the win track reads the same record, which has no gems there
    const ChestInfo reward = ChestInfo2::FromJson(json);
    // The conversion above drops the gem amount, so a gem reward would be left with a type and
    // nothing to pay.
    json.Expect(reward.chestType != BattleChestRewardType::Gem, "gold or troops, as the win track pays no gems");
    return reward;
}

ChestInfo2 ChestInfo2::FromJson(const Json& json)
{
    ChestInfo2 reward;
    json.Read("chestType", reward.chestType);
    // Reads only the fields that belong to the reward's type; the others keep their defaults.
    switch (reward.chestType) {
    case BattleChestRewardType::Gold:
        reward.Gold = json["Gold"].GetPositive<int>();
        break;
    case BattleChestRewardType::Solider:
        reward.SoliderType = ReadKind(json["SoliderType"]);
        reward.SoliderLevel = json["SoliderLevel"].GetPositive<int>();
        break;
    case BattleChestRewardType::Gem:
        reward.Gem = json["Gem"].GetPositive<int>();
        break;
    }
    return reward;
}

BattleChestInfo BattleChestInfo::FromJson(const Json& json)
{
    return {json["WinBattle"].GetPositive<int>(), json["ChestNormalInfo"].Get<ChestInfo>(),
            json["ChestPremiumInfo"].Get<ChestInfo>()};
}

BattleChestInfo2 BattleChestInfo2::FromJson(const Json& json)
{
    return {json["Rate"].GetPositive<float>(), json["ChestNormalInfo"].Get<ChestInfo2>(),
            json["ChestPremiumInfo"].Get<ChestInfo2>()};
}

BattleChestData BattleChestData::FromJson(const Json& json)
{
    BattleChestData season;
    // Starting from 0 makes the first tier need at least one win.
    int winsBefore = 0;
    for (const Json& tier : ReadTiers(json, TierCount)) {
        const int wins = season.battleChestInfoList.emplace_back(tier.Get<BattleChestInfo>()).WinBattle;
        // Equal targets are refused too: 3, 5, 5 fails at the third tier. The button's search for
        // the next target relies on this order.
        tier["WinBattle"].Expect(wins > winsBefore, "more wins than the tier before");
        winsBefore = wins;
    }
    return season;
}

BattleChestData2 BattleChestData2::FromJson(const Json& json)
{
    BattleChestData2 season;
    // Rates carry no order check, because each level counts its kills afresh and may ask for fewer
    // than the one before.
    for (const Json& level : ReadTiers(json, TierCount))
        season.battleChestInfoList.push_back(level.Get<BattleChestInfo2>());
    return season;
}

} // namespace Pellmark
