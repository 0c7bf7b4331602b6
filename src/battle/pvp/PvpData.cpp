/*
 * Turns the PvP settings from JSON into a PvpData and answers questions about them. FromJson fills
 * the tables and checks them while reading, and the later lookups and draws index into those
 * tables on the strength of these checks. Names and flags are drawn through Random::Rules(),
 * opponent strengths by the weights in PlayerRate.
 */
#include "battle/pvp/PvpData.h"

#include "framework/random/WeightedRandomizer.h"
#include "shell/data/TableReading.h"

#include <fmt/core.h>

namespace Pellmark {

namespace {

/// The entry for a count that starts at 1, or the nearest one.
int EntryFor(const std::vector<int>& list, int count)
{
    // The list must not be empty, since clamp needs its upper bound to be at least 1. With three
    // entries, counts 0 and 1 give the first, 2 the second, and 9 the third.
    return list[static_cast<std::size_t>(std::clamp(count, 1, static_cast<int>(list.size())) - 1)];
}

std::vector<int> ReadPositives(const Json& json)
{
    std::vector<int> numbers;
    for (const Json& item : FilledItems(json))
        numbers.push_back(item.GetPositive<int>());
    return numbers;
}

std::vector<std::string> ReadWords(const Json& json)
{
    std::vector<std::string> words;
    for (const Json& item : FilledItems(json))
        words.push_back(item.Get<std::string>());
    return words;
}

std::vector<int> ReadPlayerRate(const Json& json)
{
    std::vector<int> weights;
    for (const Json& item : json.Items())
        weights.push_back(ReadNotNegative<int>(item));
    // The size is tested first, so max never runs on an empty vector, which would be undefined.
    json.Expect(weights.size() == Opponents.size() && std::ranges::max(weights) > 0, "three weights, not all zero");
    return weights;
}

} // namespace

PvpData PvpData::FromJson(const Json& json)
{
    PvpData data;
    data.Firstnames = ReadWords(json["Firstnames"]);
    data.Surnames = ReadWords(json["Surnames"]);
    // FlagDict has to be filled before Flags, because GetFlagLocation looks each listed country up
    // in it.
    for (const auto& [country, flag] : json["FlagDict"].Members())
        data.FlagDict[country] = flag.Get<std::string>();
    for (const Json& country : FilledItems(json["Flags"])) {
        data.Flags.push_back(data.GetFlagLocation(country.Get<std::string>()));
        country.Expect(!data.Flags.back().empty(), "a country of FlagDict");
    }
    data.NextFreeResetTimeList = ReadPositives(json["NextFreeResetTimeList"]);
    for (const SoldierType kind : EnumValues<SoldierType>()) {
        // None keeps an empty table, which GetSoldierPower answers with 0.
        if (kind != SoldierType::None)
            data.TroopPowerInfos[kind] = ReadPositives(MemberOfKind(json["TroopPowerInfos"], kind));
    }
    data.PlayerRate = ReadPlayerRate(json["PlayerRate"]);
    data.GemReward = json["GemReward"].GetPositive<int>();
    return data;
}

int PvpData::GetSoldierPower(SoldierType soldierType, int level) const
{
    const std::vector<int>& powers = TroopPowerInfos[soldierType];
    return level < 1 || powers.empty() ? 0 : EntryFor(powers, level);
}

int PvpData::GetNextResetTimeCountDown(int resetCount) const
{
    return EntryFor(NextFreeResetTimeList, resetCount);
}

std::string PvpData::GetFlagLocation(const std::string& key) const
{
    const auto found = FlagDict.find(key);
    return found != FlagDict.end() ? found->second : std::string();
}

std::string PvpData::RandomName() const
{
    Random& random = Random::Rules();
    // Separate statements fix the order of the two picks; as arguments of one call their order
    // would be unspecified.
    const std::string& first = random.Pick(Firstnames);
    const std::string& last = random.Pick(Surnames);
    return fmt::format("{}{}{}", first, last, random.Range(1000, 10000));
}

int PvpData::RandomFlag() const
{
    return Random::Rules().Range(0, static_cast<int>(Flags.size()));
}

PlayerType PvpData::GetRandomPlayerType() const
{
    WeightedRandomizer<PlayerType> draw;
    // Entry i of one list belongs to entry i of the other; ReadPlayerRate has made sure that their
    // lengths match.
    for (std::size_t i = 0; i < Opponents.size(); ++i)
        draw.AddOrUpdateValue(Opponents[i], PlayerRate[i]);
    return draw.GetRandom();
}

} // namespace Pellmark
