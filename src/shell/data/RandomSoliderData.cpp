#include "shell/data/RandomSoliderData.h"

#include "shell/data/TableReading.h"

#include <algorithm>

namespace Pellmark {

namespace {

/// A card's rate is divided by its kind's level, which a shop package can take to 12.
constexpr int LowestCardRate = 12;

/// Low enough that the weights of a draw add up to an int.
constexpr int HighestRate = 100'000;

/// Reads rates for all unlock positions, and for `castleRows` more that are the castle's.
std::vector<RandomSoliderInfo> ReadRates(const Json& json, int lowestRate, std::size_t castleRows)
{
    std::vector<RandomSoliderInfo> rows;
    for (const Json& item : json.Items()) {
        const bool isCastle = rows.size() >= SoldierKinds.size();
        const auto kind = item["SoliderType"].Get<SoldierType>();
        item.Expect(isCastle == (kind == SoldierType::None), "None in the castle's row, after the 13, and in no other");
        rows.push_back({kind, item["Rate"].GetInRange(lowestRate, HighestRate)});
    }
    json.Expect(rows.size() == SoldierKinds.size() + castleRows,
                castleRows == 0 ? "13 rows" : "13 rows and then the castle's");
    return rows;
}

} // namespace

RandomSoliderData RandomSoliderData::FromJson(const Json& json)
{
    // Any one row may be all that is left to upgrade, so none of them may be 0.
    return {ReadRates(json["RandomSoliderInfos"], LowestCardRate, 0), ReadRates(json["UpgradeRandomInfos"], 1, 1)};
}

int RandomSoliderData::GetCastleUpgradeData() const
{
    const auto row = std::ranges::find(UpgradeRandomInfos, SoldierType::None, &RandomSoliderInfo::SoliderType);
    return row == UpgradeRandomInfos.end() ? 0 : row->Rate;
}

} // namespace Pellmark
