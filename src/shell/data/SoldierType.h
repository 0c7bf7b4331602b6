#pragma once

#include "engine/core/Enums.h"
#include "shell/core/Prelude.h"

#include <algorithm>
#include <cstdint>

namespace Pellmark {

/// The kinds of soldier. Where a kind or the castle is meant (upgrades, stat rows, bars), None is the castle.
/// Saves hold these numbers.
enum class SoldierType : std::uint8_t {
    None,
    Swordman,
    Lancer,
    Archer,
    Mage,
    Dog,
    Bomber,
    Shieldman,
    Giant,
    Dragon,
    FrostDragon,
    Angel,
    Phoenix,
    Walkman,
};

constexpr auto EnumNames(SoldierType)
{
    return std::array{"None",      "Swordman", "Lancer", "Archer",      "Mage",  "Dog",     "Bomber",
                      "Shieldman", "Giant",    "Dragon", "FrostDragon", "Angel", "Phoenix", "Walkman"};
}

/// The thirteen real kinds, without None.
inline constexpr auto SoldierKinds = [] {
    std::array<SoldierType, EnumCount<SoldierType> - 1> kinds{};
    std::copy_n(EnumValues<SoldierType>().begin() + 1, kinds.size(), kinds.begin());
    return kinds;
}();

/// From this level on a kind or the castle is offered no more upgrades. A shop package can take it further.
inline constexpr int MaxUpgradeLevel = 10;

enum class TeamType : std::uint8_t { Player, Enemy };

constexpr auto EnumNames(TeamType)
{
    return std::array{"Player", "Enemy"};
}

} // namespace Pellmark
