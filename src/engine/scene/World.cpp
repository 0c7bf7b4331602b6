/*
 * Owns the entities, services and clock, and drives them all in the fixed order of Step. A new
 * component passes through Introduce, which creates it at once or, during a build, leaves it to
 * BuildTogether. Once running, it waits in toStart until RunStartHooks starts it and files it in
 * the two update lists. Destruction is queued and carried out by DestroyQueued: hooks first, then
 * handles, then memory. The lists hold handles, so entries whose component has died turn empty and
 * are dropped later.
 */
#include "engine/scene/World.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace Vantor::Engine {

World::World()
{
    if (current)
        throw std::logic_error("Only one world can exist at a time");
    current = this;
}

World::~World()
{
    // Newest first: whatever was set up later may lean on what came before it.
    while (!entities.empty()) {
        // Queueing the roots is enough, as children go with them. Hooks may make new entities, so
        // the outer loop repeats until none are left.
        for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity) {
            if (!(*entity)->parent)
                QueueDestruction(**entity);
        }
        DestroyQueued();
    }
    while (!services.empty()) {
        const std::shared_ptr<void> last = std::move(services.back());
        services.pop_back();
        // The slot is cleared while the service is still whole; its destructor runs at the end of
        // this pass, unless someone else shares it.
        std::ranges::replace(servicesById, last.get(), nullptr);
    }
    current = nullptr;
}

void World::AddService(std::size_t id, std::shared_ptr<void> service)
{
    // Ids are shared by all worlds of the process, so the first service used here may have id 5;
    // the list then grows to six slots, the others null.
    if (id >= servicesById.size())
        servicesById.resize(id + 1);
    servicesById[id] = service.get();
    services.push_back(std::move(service));
}

void World::Step()
{
    ++time.frame;
    // At scale 0.5 a step lasts 1/120 of a second. The frame number rises even at scale 0, so
    // waits for the next frame still end.
    time.delta = GameTime::FixedStep * time.scale;
    time.now += time.delta;

    Use<Scenes>().Advance();
    RunStartHooks();
    Run(Phase::Input);
    Run(Phase::Contacts);
    RunUpdateHooks(updated, &Component::OnUpdate, &Component::hasUpdate);
    Run(Phase::Movement);
    Use<RoutineScheduler>().ResumeTimedWaits();
    Use<TweenPlayer>().Advance(time.delta);
    Run(Phase::Animation);
    RunUpdateHooks(lateUpdated, &Component::OnLateUpdate, &Component::hasLateUpdate);
    Run(Phase::Presentation);
    Use<RoutineScheduler>().ResumeEndOfFrameWaits();
    DestroyQueued();
}

void World::Run(Phase phase)
{
    for (std::size_t i = 0; i < systems.size(); ++i) { // NOLINT(modernize-loop-convert): a step may add a system
        if (systems[i]->phase == phase)
            Guarded([&] { systems[i]->Step(time.delta); });
    }
}

void World::BuildTogether(const std::function<void()>& build)
{
    if (isBuilding) {
        // A nested build adds to the outer one's list, and its components are created with the
        // rest.
        build();
        return;
    }
    isBuilding = true;
    try {
        build();
    } catch (...) {
        isBuilding = false;
        // Otherwise the next build would create the components of this failed one.
        toCreate.clear();
        throw;
    }
    isBuilding = false;

    // Building is over before the hooks run, so components they add are created at once and do not
    // join this list. All creates come before the first enable, so an enable hook finds its
    // neighbours created.
    ComponentList built = std::exchange(toCreate, {});
    std::ranges::sort(built, SetsUpBefore);
    for (const Handle<Component>& component : built)
        component->Create();
    for (const Handle<Component>& component : built)
        component->RefreshRunning();
}

Entity& World::Adopt(std::unique_ptr<Entity> entity)
{
    entity->scene = sceneOfNewRoots;
    ++entitiesMade;
    return *entities.emplace_back(std::move(entity));
}

void World::Introduce(Component& component)
{
    component.sequence = ++componentsAdded;
    if (isBuilding) {
        toCreate.emplace_back(&component);
        return;
    }
    component.Create();
    component.RefreshRunning();
}

void World::QueueStart(Component& component)
{
    toStart.emplace_back(&component);
}

bool World::SetsUpBefore(const Handle<Component>& first, const Handle<Component>& second)
{
    // Order 0 with sequence 7 comes before order 1 with sequence 3; sequence decides only between
    // equal orders.
    return std::pair(first->SetUpOrder(), first->sequence) < std::pair(second->SetUpOrder(), second->sequence);
}

void World::RunStartHooks()
{
    const auto isGone = [](const Handle<Component>& component) { return !component; };
    // A start hook may bring further components to life, so this repeats until the queue stays
    // empty.
    while (!toStart.empty()) {
        starting.clear();
        starting.swap(toStart);
        // Empty handles must go first, because SetsUpBefore reads through them.
        for (ComponentList* list : {&starting, &updated, &lateUpdated})
            std::erase_if(*list, isGone);
        std::ranges::sort(starting, SetsUpBefore);

        for (const Handle<Component>& component : starting) {
            // One switched off meanwhile is dropped here and queued again when it next runs. One
            // switched off and on is queued twice, and the exchange lets only the first entry
            // through.
            if (!component->running || std::exchange(component->started, true))
                continue;
            for (ComponentList* list : {&updated, &lateUpdated})
                list->insert(std::ranges::upper_bound(*list, component, SetsUpBefore), component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunUpdateHooks(ComponentList& list, void (Component::*hook)(float), bool Component::*isWanted)
{
    // Starts what earlier phases switched on, so that it gets this update too. Components enabled
    // by the hooks below only enter toStart, which leaves the list unchanged during the walk.
    RunStartHooks();
    for (const Handle<Component>& entry : list) {
        if (Component* component = entry.Get(); component && component->running)
            Guarded([&] { (component->*hook)(time.delta); });
    }
    // The base hooks clear their flag when called, so components without an override leave after
    // one call.
    std::erase_if(list, [isWanted](const Handle<Component>& entry) { return !entry || !(entry.Get()->*isWanted); });
}

void World::QueueDestruction(Entity& entity)
{
    toDestroy.emplace_back(&entity);
}

void World::DestroyScenes(const std::function<bool(int)>& isDoomed)
{
    for (const auto& entity : entities) {
        // Scene number 0 is spared whatever the test says, which is how kept entities survive.
        if (!entity->parent && entity->scene != 0 && isDoomed(entity->scene))
            QueueDestruction(*entity);
    }
    DestroyQueued();
}

void World::DestroyQueued()
{
    if (toDestroy.empty())
        return;

    // Every hook runs while all that dies with it can still be reached.
    for (std::size_t i = 0; i < toDestroy.size(); ++i) { // NOLINT(modernize-loop-convert): hooks may destroy more
        if (Entity* entity = toDestroy[i].Get())
            entity->RunDestroyHooks();
    }
    // An entity queued twice, or lying below one already expired here, has an empty handle by now
    // and is skipped.
    for (const Handle<Entity>& doomed : std::exchange(toDestroy, {})) {
        if (Entity* entity = doomed.Get()) {
            entity->Unlink();
            entity->ExpireSubtree();
        }
    }

    // Oldest first, so that a component's destructor still finds the children it made.
    std::vector<std::unique_ptr<Entity>> dead;
    for (auto& entity : entities) {
        if (!entity->GetLifetime().IsAlive())
            dead.push_back(std::move(entity));
    }
    // The dead leave the list before any of their destructors runs.
    std::erase(entities, nullptr);
    for (auto& entity : dead)
        entity.reset();
}

} // namespace Vantor::Engine
