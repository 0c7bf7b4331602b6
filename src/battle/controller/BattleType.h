/*
 * Names the three kinds of battle, with their texts in enumerator order.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Pellmark {

enum class BattleType : std::uint8_t { Normal, Pvp, SuperBoss };

constexpr auto EnumNames(BattleType)
{
    return std::array{"Normal", "Pvp", "SuperBoss"};
}

} // namespace Pellmark
