#pragma once

#include "shell/data/SoldierType.h"

namespace Pellmark {

/// What a kind's stats are multiplied by as it enters a battle.
struct UnitBoosts {
    /// Everything the player has earned for that kind, or for the castle under None, on the player's side. The enemy
    /// fights with its wave's own values, so its side gets none.
    static UnitBoosts For(SoldierType type, TeamType team);

    float damage = 1;
    float attackSpeed = 1;
    float hp = 1;
    /// The lucky meter's percent for this battle, which the blows and shots of units add. Turrets and the phoenix's
    /// beam leave it out.
    float luckyPercent = 0;
};

/// The multiplier that adds that many percent.
constexpr float PlusPercent(float percent)
{
    return 1 + percent / 100;
}

} // namespace Pellmark
