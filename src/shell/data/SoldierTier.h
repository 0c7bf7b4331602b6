#pragma once

#include "engine/assets/Json.h"
#include "shell/core/Prelude.h"

#include <array>
#include <string>

namespace Pellmark {

/// A kind changes its name and its look twice: at level 4 and at level 7.
constexpr std::size_t TierOf(int level)
{
    return level < 4 ? 0 : level < 7 ? 1 : 2;
}

/// A text key or a sprite name for each tier.
struct TierNames : std::array<std::string, 3> {
    static TierNames FromJson(const Json& json);

    const std::string& ForLevel(int level) const { return (*this)[TierOf(level)]; }
};

} // namespace Pellmark
