#include "app/Scenes.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Pellmark {

using namespace Vantor::Engine;

void DefineScenes()
{
    Scenes& scenes = World::Use<Scenes>();
    scenes.Define(SplashScene, {.build = [&scenes] { scenes.Load(GameplayScene, LoadMode::Single); }});
    scenes.Define(GameplayScene, {.build = [] {}});
}

} // namespace Pellmark
