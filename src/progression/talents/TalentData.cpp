/*
 * Reads the tables of both talent systems and makes weighted random draws from them. The FromJson
 * functions reject tables that leave a draw without a positive weight, or whose rows don't match
 * their enum. The draws rely on that and don't check again.
 */
#include "progression/talents/TalentData.h"

#include "framework/random/WeightedRandomizer.h"
#include "shell/data/TableReading.h"

#include <ranges>

namespace Pellmark {

namespace {

// Weighs each value with the given function and returns one drawn at random. The range should hold
// at least one value with a weight above zero.
template <class Values, class Weight>
auto Draw(const Values& values, Weight weightOf)
{
    WeightedRandomizer<std::ranges::range_value_t<Values>> randomizer;
    for (const auto value : values)
        randomizer.AddOrUpdateValue(value, weightOf(value));
    return randomizer.GetRandom();
}

} // namespace

TalentConfig TalentConfig::FromJson(const Json& json)
{
    // Rate must be positive, unlike the weights of the soldiers' tables, so no unlocked talent is
    // left without a chance.
    return {.talentType = json["TalentType"].Get<TalentType>(),
            .Name = json["Name"].Get<std::string>(),
            .Description = json["Description"].Get<std::string>(),
            .icon = json["icon"].Get<std::string>(),
            .ShowFake = ReadNotNegative<int>(json["ShowFake"]),
            .ShowReal = ReadNotNegative<int>(json["ShowReal"]),
            .Rate = json["Rate"].GetPositive<int>(),
            .LevelUnlock = ReadNotNegative<int>(json["LevelUnlock"]),
            .affectedSoldierTypes = json["affectedSoldierTypes"].Get<std::vector<SoldierType>>()};
}

TalentIndex TalentConfig::GetTalentIndex() const
{
    // Depends on the enum's order: the types declared before IncreaseGold count as damage, and the
    // rest have no index.
    return talentType < TalentType::IncreaseGold ? TalentIndex::DamageAttack : TalentIndex::None;
}

TalentInfoData TalentInfoData::FromJson(const Json& json, int screenWave)
{
    const std::vector<Json> rows = json.Items();
    // The count is checked before the loop indexes the rows.
    json.Expect(rows.size() == EnumCount<TalentType>, "one row for each of the nine talents");

    TalentInfoData data;
    for (const TalentType type : EnumValues<TalentType>()) {
        const Json& row = rows[IndexOf(type)];
        data.TalentConfigs[type] = row.Get<TalentConfig>();
        // Each row must name the type at its own position. Together with the count, this also
        // catches duplicate and missing talents.
        row["TalentType"].Expect(data.TalentConfigs[type].talentType == type, NameOf(type));
    }
    // Looks at the earliest unlock: waves 5, 8 and 12 pass with a screen wave of 5 but fail with
    // 4.
    json.Expect(std::ranges::min(data.TalentConfigs, {}, &TalentConfig::LevelUnlock).LevelUnlock <= screenWave,
                "a talent that unlocks no later than the talent screen");
    return data;
}

TalentType TalentInfoData::RandomTalent(const std::vector<TalentType>& unlocked) const
{
    // An empty list would leave nothing to draw, so callers have to make sure that something is
    // unlocked.
    return Draw(unlocked, [this](TalentType type) { return TalentConfigs[type].Rate; });
}

RerollData RerollData::FromJson(const Json& json)
{
    const int shown = json["Fake"].Get<int>();
    // RerollSpin::ShowOutcome removes this percent from the reel's four and shows two of the
    // others, so it must be one of them: 10 passes, 7 doesn't. The real percent is free to differ.
    json["Fake"].Expect(std::ranges::count(ReelPercents, shown) == 1, "3, 5, 10 or 15");
    return {.Fake = shown, .Real = ReadNotNegative<int>(json["Real"]), .Rate = ReadNotNegative<int>(json["Rate"])};
}

Talent2InfoData Talent2InfoData::FromJson(const Json& json)
{
    const auto hasChance = [](int weight) { return weight > 0; };
    Talent2InfoData data;

    const Json rates = json["UpdateTalentRate"];
    for (const UpdateTalentType stat : EnumValues<UpdateTalentType>())
        data.UpdateTalentRate[stat] = ReadNotNegative<int>(rates[NameOf(stat)]);
    // Single stats may have a weight of 0, but not all: 0, 0, 1 passes and 0, 0, 0 fails.
    rates.Expect(std::ranges::any_of(data.UpdateTalentRate, hasChance), "a weight above zero");

    json.Read("RerollDatas", data.RerollDatas);
    // An empty list fails too, because any_of finds nothing in it.
    json["RerollDatas"].Expect(std::ranges::any_of(data.RerollDatas, hasChance, &RerollData::Rate),
                               "a weight above zero");
    return data;
}

UpdateTalentType Talent2InfoData::RandomTalentIndexUpdate() const
{
    return Draw(EnumValues<UpdateTalentType>(), [this](UpdateTalentType stat) { return UpdateTalentRate[stat]; });
}

const RerollData& Talent2InfoData::RandomPercent() const
{
    // Drawn by index. (An iota view would read better, but clang-tidy cannot yet parse one.)
    WeightedRandomizer<std::size_t> randomizer;
    for (std::size_t i = 0; i < RerollDatas.size(); ++i)
        randomizer.AddOrUpdateValue(i, RerollDatas[i].Rate);
    // Refers to a row of this table, so it must not outlive the table or a change to its rows.
    return RerollDatas[randomizer.GetRandom()];
}

} // namespace Pellmark
