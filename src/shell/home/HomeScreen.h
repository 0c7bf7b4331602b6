#pragma once

#include "shell/profile/PlayerProfile.h"

/// What the panels of the home screen have in common.
namespace Pellmark::HomeScreen {

inline constexpr float MusicVolume = 0.3f;
/// A tablet's wide screen would make the bars too big.
inline constexpr float TabletScale = 0.7f;

/// Until then the shop, the settings and Retry stay out of a new player's way.
inline bool IsPastFirstWaves()
{
    return Profile().WaveCount > 1;
}

} // namespace Pellmark::HomeScreen
