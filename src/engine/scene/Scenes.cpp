/*
 * Works through a queue of scene loads and unloads, of which World::Step advances the front one. A
 * load first runs its preload steps, one per Advance, and is then activated; an unload takes
 * effect at once. A load held by allowActivation stays at the front and keeps back every request
 * behind it. Each activation draws a new number for the scene's roots, by which they are later
 * found and destroyed.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Vantor::Engine {

void Scenes::Define(std::string name, SceneDefinition definition)
{
    definitions.insert_or_assign(std::move(name), std::move(definition));
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string name, LoadMode mode)
{
    if (!definitions.contains(name))
        throw DataError(fmt::format("there is no scene named \"{}\"", name));
    return Request(std::move(name), mode);
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string name)
{
    return Request(std::move(name), std::nullopt);
}

std::shared_ptr<SceneOperation> Scenes::Request(std::string name, std::optional<LoadMode> mode)
{
    auto operation = std::make_shared<SceneOperation>();
    operation->scene = std::move(name);
    operation->mode = mode;
    return requests.emplace_back(std::move(operation));
}

void Scenes::Advance()
{
    if (requests.empty())
        return;
    const std::shared_ptr<SceneOperation> operation = requests.front();
    if (operation->mode && !Prepare(*operation))
        return;

    requests.pop_front();
    if (operation->mode)
        Activate(operation->scene, *operation->mode);
    else
        Remove(operation->scene);
    operation->progress = 1;
    operation->onCompleted();
}

bool Scenes::Prepare(SceneOperation& load)
{
    const auto& preload = definitions.at(load.scene).preload;
    if (load.preloaded == preload.size()) {
        load.progress = SceneOperation::ReadyProgress;
        return load.allowActivation;
    }
    preload[load.preloaded++]();
    // The extra one in the divisor keeps room for the final stage: with two preloads, progress
    // goes 0.3, 0.6, and then 0.9 on the next call, which may also activate.
    load.progress =
        SceneOperation::ReadyProgress * static_cast<float>(load.preloaded) / static_cast<float>(preload.size() + 1);
    return false;
}

void Scenes::Activate(const std::string& name, LoadMode mode)
{
    World& world = World::Current();
    // Counting starts at 1, because 0 marks roots that belong to no scene.
    const int number = ++scenesActivated;
    if (mode == LoadMode::Single) {
        world.DestroyScenes([](int) { return true; });
        loaded.clear();
        world.sceneOfNewRoots = number;
    }
    loaded[name] = number;

    world.BuildTogether([&] {
        // Roots made by the build carry this scene's number. Afterwards the former one returns, so
        // an additive scene does not claim entities made later during play.
        const int mainScene = std::exchange(world.sceneOfNewRoots, number);
        definitions.at(name).build();
        world.sceneOfNewRoots = mainScene;
    });
}

void Scenes::Remove(const std::string& name)
{
    if (const auto scene = loaded.extract(name))
        World::Current().DestroyScenes([number = scene.mapped()](int candidate) { return candidate == number; });
}

} // namespace Vantor::Engine
