#pragma once

#include <array>
#include <cstdint>

namespace Pellmark {

/// The reel's three outcomes, from the least to the best.
enum class XGoldType : std::uint8_t { X1, X2, X3 };

constexpr auto EnumNames(XGoldType)
{
    return std::array{"X1", "X2", "X3"};
}

} // namespace Pellmark
