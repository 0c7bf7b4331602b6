#pragma once

#include "engine/core/Callback.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantor::Engine {

/// How to make one scene.
struct SceneDefinition {
    /// Slow preparation such as reading models. One runs per step, which is what a load's progress measures.
    std::vector<std::function<void()>> preload;
    /// Creates the scene's entities.
    std::function<void()> build;
};

enum class LoadMode {
    /// Unloads every other scene first; entities kept across scenes stay.
    Single,
    Additive
};

/// A load or unload under way.
class SceneOperation {
public:
    /// Where the progress of a load stays while its activation is held.
    static constexpr float ReadyProgress = 0.9f;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }

    bool allowActivation = true;
    Callback<> onCompleted;

private:
    friend class Scenes;

    std::string scene;
    /// Empty for an unload.
    std::optional<LoadMode> mode;
    std::size_t preloaded = 0;
    float progress = 0;
};

/// Loads and unloads named scenes, one request after another, at the start of a step: World::Use<Scenes>().
class Scenes {
public:
    void Define(std::string name, SceneDefinition definition);

    /// An unknown name is a DataError.
    std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode);
    std::shared_ptr<SceneOperation> Unload(std::string name);

    bool IsLoaded(const std::string& name) const { return loaded.contains(name); }

private:
    friend class World;

    std::shared_ptr<SceneOperation> Request(std::string name, std::optional<LoadMode> mode);
    void Advance();
    bool Prepare(SceneOperation& load);
    void Activate(const std::string& name, LoadMode mode);
    void Remove(const std::string& name);

    std::map<std::string, SceneDefinition> definitions;
    /// The number that each loaded scene's root entities carry.
    std::map<std::string, int> loaded;
    std::deque<std::shared_ptr<SceneOperation>> requests;
    int scenesActivated = 0;
};

} // namespace Vantor::Engine
