#pragma once

#include <array>
#include <cstdint>

namespace Pellmark {

/// How a PvP opponent's army compares with the player's; User is the player. Saves hold these numbers.
enum class PlayerType : std::uint8_t { None, Stronger, Equal, Weaker, User };

constexpr auto EnumNames(PlayerType)
{
    return std::array{"None", "Stronger", "Equal", "Weaker", "User"};
}

} // namespace Pellmark
