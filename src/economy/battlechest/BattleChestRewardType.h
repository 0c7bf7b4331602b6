#pragma once

#include <array>
#include <cstdint>

namespace Pellmark {

/// What a reward consists of. Saves hold these numbers.
enum class BattleChestRewardType : std::uint8_t { Gold, Solider, Gem };

constexpr auto EnumNames(BattleChestRewardType)
{
    return std::array{"Gold", "Solider", "Gem"};
}

} // namespace Pellmark
