#pragma once

namespace Pellmark {

/// The scenes of the start-up, in the order they load. Once the last is loaded the game has started.
namespace SceneNames {
inline constexpr const char* Splash = "Splash";
inline constexpr const char* Services = "Services";
inline constexpr const char* Gameplay = "Gameplay";
} // namespace SceneNames

/// Tells the current world how to build each scene of the game.
void DefineScenes();

} // namespace Pellmark
