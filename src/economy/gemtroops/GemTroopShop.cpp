/*
 * Reads the two gem-troop tables and draws a kind by weight from the leading rows of one.
 */
#include "economy/gemtroops/GemTroopShop.h"

#include "framework/random/WeightedRandomizer.h"
#include "shell/data/TableReading.h"

#include <span>

namespace Pellmark {

GemTroopData GemTroopData::FromJson(const Json& json)
{
    GemTroopData table;
    // Every weight is above zero, so that any number of leading rows can be drawn from.
    for (const Json& row : FilledItems(json))
        table.gemTroopList.push_back({ReadKind(row["soliderType"]), row["rate"].GetPositive<int>()});
    return table;
}

SoldierType GemTroopData::RandomTroop(std::size_t unlockedKinds) const
{
    // A player with no kinds still draws from the first row, and one with 12 kinds draws from all
    // 5 rows of a table of 5. The table must not be empty, or the clamp's bounds would cross.
    const std::size_t rows = std::clamp<std::size_t>(unlockedKinds, 1, gemTroopList.size());
    WeightedRandomizer<SoldierType> randomizer;
    for (const GemTroopInfo& row : std::span(gemTroopList).first(rows))
        randomizer.AddOrUpdateValue(row.soliderType, row.rate);
    return randomizer.GetRandom();
}

GemTroopShop GemTroopShop::FromJson(const Json& json)
{
    return {json["gemTroopNormal"].Get<GemTroopData>(), json["gemTroopEpic"].Get<GemTroopData>()};
}

} // namespace Pellmark
