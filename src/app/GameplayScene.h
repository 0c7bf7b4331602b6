#pragma once

#include "engine/scene/Scenes.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The scene that the game is played in: the hubs, the cameras, the home courtyard and every panel.
SceneDefinition DefineGameplayScene();

} // namespace Pellmark
