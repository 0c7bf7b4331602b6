/*
 * Recycles copies of one prefab through a stack of handles. FastDestroy pushes an object onto the
 * back of the cache and switches it off; FastInstantiate pops from the back and builds a new copy
 * when no live one is left. Init has to come first, since it sets the root that cached objects may
 * be parented to. The pool keeps no record of the objects it hands out, so it meets them again
 * only when they are passed to FastDestroy.
 */
#include "framework/pool/FastPool.h"

#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace Vantor::Core::Runtime {

namespace {

/// Without a parent it must not belong to whichever map is loaded.
void Reparent(Entity& object, Entity* parent)
{
    object.SetParent(parent);
    if (!parent)
        object.KeepAcrossScenes();
}

} // namespace

bool FastPool::Init(Entity& root)
{
    if (!sourcePrefab) {
        Log::Error("Creating pool with null prefab!");
        return false;
    }
    parentTransform = &root;
    if (settings.WarmOnLoad) {
        Entity& source = sourcePrefab.Instantiate();
        source.SetName(sourcePrefab.name + "_SceneSource");
        source.SetParent(&root);
    }
    // Preloaded copies take the normal return path, so capacity and notifications apply to them: a
    // PreloadCount of 5 with a Capacity of 3 builds five, keeps three and destroys two.
    for (int i = 0; i < settings.PreloadCount; ++i)
        FastDestroy(&sourcePrefab.Instantiate());
    return true;
}

Entity& FastPool::FastInstantiate(Vec3 position, Quat rotation, Entity* parent)
{
    Entity* const cached = TakeCached();
    Entity& object = cached ? *cached : sourcePrefab.Instantiate();
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    if (Widget* widget = parent ? object.Find<Widget>() : nullptr)
        widget->SetPosition(Vec2(position));
    Reparent(object, parent);
    // Activation follows placement and parenting, so whatever runs on enabling finds the object
    // where it belongs.
    object.SetActive(true);
    if (cached)
        Notify(object, &IFastPoolItem::OnFastInstantiate);
    return object;
}

void FastPool::FastDestroy(Entity* object)
{
    if (!object) {
        Log::Warning("Attempt to destroy a null object");
        return;
    }
    // A second return of the same object stops here; otherwise the cache would hold it twice and
    // hand it to two users.
    if (std::ranges::find(cache, object->GetLifetime(), &Handle<Entity>::GetLifetime) != cache.end())
        return;
    if (settings.Capacity > 0 && Cached() >= settings.Capacity) {
        object->SetActive(false);
        object->Destroy();
        return;
    }
    cache.emplace_back(object);
    Notify(*object, &IFastPoolItem::OnFastDestroy);
    object->SetActive(false);
    // It leaves its user's tree, which may be destroyed while it is cached.
    Reparent(*object, settings.ParentOnCache ? parentTransform.Get() : nullptr);
}

void FastPool::ClearCache()
{
    while (!cache.empty())
        DestroyLastCached();
}

Routine FastPool::CoClearCache()
{
    while (!cache.empty()) {
        DestroyLastCached();
        co_await EndOfFrame{};
    }
}

Entity* FastPool::TakeCached()
{
    // Entries whose entity has died are dropped on the way, so one call can shorten the cache by
    // several.
    while (!cache.empty()) {
        Entity* const object = cache.back().Get();
        cache.pop_back();
        if (object)
            return object;
        Log::Warning("The pool with the {} prefab contains null entry. Don't destroy cached items manually!", Name());
    }
    return nullptr;
}

void FastPool::DestroyLastCached()
{
    if (Entity* object = cache.back().Get())
        object->Destroy();
    cache.pop_back();
}

void FastPool::Notify(Entity& object, void (IFastPoolItem::*hook)()) const
{
    if (settings.NotificationType == PoolItemNotificationType::None)
        return;
    for (const auto& component : object.Components()) {
        if (auto* item = dynamic_cast<IFastPoolItem*>(component.get()))
            (item->*hook)();
    }
    if (settings.NotificationType == PoolItemNotificationType::BroadcastMessage) {
        for (Entity* child : object.Children())
            Notify(*child, hook);
    }
}

} // namespace Vantor::Core::Runtime
