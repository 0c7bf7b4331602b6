#pragma once

#include "engine/core/Handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Vantor::Engine {

class Component;
class Entity;

/// The clock of the simulation.
struct GameTime {
    static constexpr float FixedStep = 1.0f / 60;
    /// Sixty steps must count as a second although their floating-point sum falls a hair short.
    static constexpr float Tolerance = 1e-4f;

    /// 0 stands the game still; input is still read.
    float scale = 1;
    /// The scaled length of this step.
    float delta = 0;
    double now = 0;
    std::uint64_t frame = 0;
};

/// Where in a step a system runs. The whole order is: scene loads, Input, Contacts, updates, Movement, routines,
/// tweens, Animation, late updates, Presentation, end-of-frame routines, destruction.
enum class Phase { Input, Contacts, Movement, Animation, Presentation };

/// A service of the world that takes part in every step.
class System {
public:
    explicit System(Phase phase) : phase(phase) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Step(float dt) = 0;

    const Phase phase;
};

/// Everything that lives in one run of the game: the entities, the clock, and one object of each service type.
/// One world exists at a time, and destroying it leaves nothing behind.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return *current; }
    static GameTime& Time() { return current->time; }

    /// The world's one T, built on first use. Services outlive every entity and die in reverse order of creation.
    /// One that derives from System is stepped.
    template <class T>
    static T& Use()
    {
        static const std::size_t id = serviceTypes++;
        if (id >= current->servicesById.size() || !current->servicesById[id]) {
            auto service = std::make_shared<T>();
            if constexpr (std::is_base_of_v<System, T>)
                current->systems.push_back(service.get());
            current->AddService(id, std::move(service));
        }
        return *static_cast<T*>(current->servicesById[id]);
    }

    /// Advances the game by one fixed step.
    void Step();

    /// Runs `build`, and only then the create hooks of all it added, in set-up order, followed by their enable hooks.
    void BuildTogether(const std::function<void()>& build);

    std::size_t EntityCount() const { return entities.size(); }
    /// How many entities have been made since the world began, those destroyed since included.
    std::uint64_t EntitiesMade() const { return entitiesMade; }

private:
    friend class Component;
    friend class Entity;
    friend class Scenes;

    using ComponentList = std::vector<Handle<Component>>;

    void AddService(std::size_t id, std::shared_ptr<void> service);

    Entity& Adopt(std::unique_ptr<Entity> entity);
    void Introduce(Component& component);
    void QueueStart(Component& component);
    void QueueDestruction(Entity& entity);
    int SceneOfNewRoots() const { return sceneOfNewRoots; }

    /// Destroys, at once, the roots whose scene number passes the test.
    void DestroyScenes(const std::function<bool(int)>& isDoomed);

    void Run(Phase phase);
    void RunStartHooks();
    void RunUpdateHooks(ComponentList& list, void (Component::*hook)(float), bool Component::*isWanted);
    void DestroyQueued();

    static bool SetsUpBefore(const Handle<Component>& first, const Handle<Component>& second);

    static inline World* current = nullptr;
    static inline std::size_t serviceTypes = 0;

    GameTime time;
    std::vector<std::shared_ptr<void>> services;
    std::vector<void*> servicesById;
    std::vector<System*> systems;

    std::vector<std::unique_ptr<Entity>> entities;
    std::uint64_t entitiesMade = 0;
    std::vector<Handle<Entity>> toDestroy;
    ComponentList toCreate;
    ComponentList toStart;
    ComponentList starting;
    ComponentList updated;
    ComponentList lateUpdated;
    std::uint64_t componentsAdded = 0;
    int sceneOfNewRoots = 0;
    bool isBuilding = false;
};

} // namespace Vantor::Engine
