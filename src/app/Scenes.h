#pragma once

namespace Pellmark {

/// Where the game begins.
inline constexpr const char* SplashScene = "Splash";
/// Once this is loaded the game has started.
inline constexpr const char* GameplayScene = "Gameplay";

/// Tells the current world how to build each scene of the game.
void DefineScenes();

} // namespace Pellmark
