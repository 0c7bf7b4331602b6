#pragma once

#include "shell/data/SoldierType.h"

namespace Pellmark {

/// What a kind's stats are multiplied by as it enters a battle.
struct UnitBoosts {
    /// Everything the player has earned for that kind, or for the castle under None. Enemies get the same.
    static UnitBoosts For(SoldierType type);

    float damage = 1;
    float attackSpeed = 1;
    float hp = 1;
};

/// The multiplier that adds that many percent.
constexpr float PlusPercent(float percent)
{
    return 1 + percent / 100;
}

} // namespace Pellmark
