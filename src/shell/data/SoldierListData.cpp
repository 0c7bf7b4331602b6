/*
 * Loads the soldier table, one list of level rows per kind, and answers lookups by kind and level.
 * Loading checks that a row's level matches its place, and the lookups rely on that. Levels past
 * the last row are allowed: they get the last row's data.
 */
#include "shell/data/SoldierListData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/utils/Saturating.h"
#include "shell/data/TableReading.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Pellmark {

namespace {

constexpr float GoldGrowthPastMaxLevel = 1.1f;

/// A row of the file. What all rows of a kind share is written once, on the kind, and a row may override it.
struct Row {
    Json own;
    Json shared;

    // The row's own value wins. A key that neither has is looked up in the row, not on the kind.
    Json operator[](std::string_view key) const { return own.Has(key) || !shared.Has(key) ? own[key] : shared[key]; }

    template <class T>
    T GetOr(std::string_view key, T fallback) const
    {
        return own.GetOr(key, shared.GetOr(key, fallback));
    }
};

std::string ReadModelName(const Json& json)
{
    auto name = json.Get<std::string>();
    // Checked while loading, so a misspelt name is reported at its place in the table.
    json.Expect(Assets::Exists(fmt::format("models/soldiers/{}.glb", name)), "the name of a model in models/soldiers");
    return name;
}

SoldierUnitData ReadUnit(const Row& row, SoldierType kind)
{
    SoldierUnitData unit{
        .specialAbility = row.GetOr("specialAbility", SpecialAbilityType::None),
        .unitHp = row["unitHp"].GetPositive<float>(),
        .attackType = row["attackType"].Get<AttackType>(),
        .damageType = row.GetOr("damageType", DamageType::Single),
        .damage = row["damage"].GetPositive<float>(),
        .attackSpeed = row["attackSpeed"].GetPositive<float>(),
    };
    // Ranges are required only where the attack or damage type uses them; otherwise the field
    // keeps its default.
    if (unit.attackType == AttackType::Ranger)
        unit.attackRange = row["attackRange"].GetPositive<float>();
    if (unit.damageType == DamageType::Aoe)
        unit.damageAoeRange = row["damageAoeRange"].GetPositive<float>();
    // None has no model, speed or price, so its rows may omit them.
    if (kind != SoldierType::None) {
        unit.unitPrefab = ReadModelName(row["unitPrefab"]);
        unit.moveSpeed = row["moveSpeed"].GetPositive<float>();
        unit.gold = ReadNotNegative<int>(row["gold"]);
        unit.gem = ReadNotNegative<int>(row["gem"]);
    }
    return unit;
}

SoldierData ReadRows(const Json& json, SoldierType kind)
{
    SoldierData soldier{.soldierType = kind};
    for (const Json& item : FilledItems(json["levelDatas"])) {
        const Row row{item, json};
        const int level = static_cast<int>(soldier.levelDatas.size()) + 1;
        // Read from the row alone: a level written on the kind does not count.
        item["level"].Expect(item["level"].Get<int>() == level, fmt::format("{}, the row's place in the list", level));
        soldier.levelDatas.push_back({level, row.GetOr("unitCount", 1), ReadUnit(row, kind)});
    }
    return soldier;
}

} // namespace

int SoldierLevelData::GetGold() const
{
    if (level <= MaxUpgradeLevel)
        return unitData.gold;
    // Each level past the limit adds a tenth, rounded up at the end: 95 gold one level past gives
    // 104.5, so 105. The cast holds huge prices at the top of int.
    const float growth = std::pow(GoldGrowthPastMaxLevel, static_cast<float>(level - MaxUpgradeLevel));
    return SaturatingCast<int>(std::ceil(growth * static_cast<float>(unitData.gold)));
}

SoldierListData SoldierListData::FromJson(const Json& json)
{
    SoldierListData table;
    for (const SoldierType kind : EnumValues<SoldierType>())
        table.SoldierDatas[kind] = ReadRows(MemberOfKind(json, kind), kind);
    return table;
}

const SoldierLevelData& SoldierListData::GetSoldierData(SoldierType soldierType, int level) const
{
    if (level < 0)
        Log::Error("soldier level < 0");
    const std::vector<SoldierLevelData>& rows = SoldierDatas[soldierType].levelDatas;
    // With 12 rows, level 15 gives row 12, and 0 or -3 gives row 1. The row keeps its own level
    // number, not the one asked for. A kind without rows makes at() throw.
    return rows.at(std::min(static_cast<std::size_t>(std::max(level, 1)), rows.size()) - 1);
}

bool SoldierListData::IsMaxLevel(SoldierType soldierType, int level) const
{
    // Measured by the kind's own number of rows, not by MaxUpgradeLevel.
    return level >= std::ssize(SoldierDatas[soldierType].levelDatas);
}

} // namespace Pellmark
