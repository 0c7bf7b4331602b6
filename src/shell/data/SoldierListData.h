#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pellmark {

enum class SpecialAbilityType : std::uint8_t { None, Freeze, Slow };

constexpr auto EnumNames(SpecialAbilityType)
{
    return std::array{"None", "Freeze", "Slow"};
}

enum class AttackType : std::uint8_t { None, Melee, Ranger };

constexpr auto EnumNames(AttackType)
{
    return std::array{"None", "Melee", "Ranger"};
}

enum class DamageType : std::uint8_t { None, Single, Aoe };

constexpr auto EnumNames(DamageType)
{
    return std::array{"None", "Single", "Aoe"};
}

/// The stats of one kind at one level, for the player and the enemy alike.
struct SoldierUnitData {
    /// A model in models/soldiers/, such as "archer_2". The castle has none.
    std::string unitPrefab;
    SpecialAbilityType specialAbility = SpecialAbilityType::None;
    float unitHp = 0;
    AttackType attackType = AttackType::None;
    /// Melee units take theirs from the configuration instead.
    float attackRange = 0;
    DamageType damageType = DamageType::None;
    float damageAoeRange = 0;
    float damage = 0;
    /// Attacks per second.
    float attackSpeed = 0;
    float moveSpeed = 0;
    /// What it yields when it dies as an enemy.
    int gold = 0;
    int gem = 0;
};

/// One row of the soldier table.
struct SoldierLevelData {
    int level = 1;
    int unitCount = 1;
    SoldierUnitData unitData;

    /// The row's gold, grown by a tenth for each level of the row above 10.
    int GetGold() const;
};

/// The rows of one kind, from level 1 up.
struct SoldierData {
    SoldierType soldierType = SoldierType::None;
    std::vector<SoldierLevelData> levelDatas;
};

/// A soldier table: rows for all thirteen kinds, and under None for the castle.
struct SoldierListData {
    EnumArray<SoldierType, SoldierData> SoldierDatas;

    static SoldierListData FromJson(const Json& json);

    /// A level past the last row gives the last row, and one below 1 the first.
    const SoldierLevelData& GetSoldierData(SoldierType soldierType, int level) const;
    bool IsMaxLevel(SoldierType soldierType, int level) const;
};

} // namespace Pellmark
