#pragma once

#include "engine/scene/Entity.h"
#include "framework/pool/Prefab.h"

#include <optional>
#include <vector>

namespace Vantor::Core::Runtime {

/// Who hears that an object was taken or returned: nobody, its own components (Interface and SendMessage), or its
/// descendants' as well.
enum class PoolItemNotificationType { None, Interface, SendMessage, BroadcastMessage };

/// A component that wants to hear from its pool.
class IFastPoolItem {
public:
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;

protected:
    ~IFastPoolItem() = default;
};

/// How one pool behaves.
struct PoolSettings {
    /// Builds one spare copy at set-up, so that whatever the prefab loads is in memory before the first spawn.
    bool WarmOnLoad = true;
    int PreloadCount = 0;
    /// The most copies kept; 0 for no limit.
    int Capacity = 0;
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    bool ParentOnCache = false;
    /// The pool's key, in place of the prefab's.
    std::optional<PoolId> customID;
};

/// The inactive copies of one prefab. They keep their state between uses, and reset themselves when enabled.
class FastPool {
public:
    FastPool(Prefab sourcePrefab, PoolSettings settings) : sourcePrefab(std::move(sourcePrefab)), settings(settings) {}

    /// Makes the first copies; false for an empty prefab.
    bool Init(Entity& root);

    bool IsValid() const { return static_cast<bool>(parentTransform); }
    PoolId ID() const { return settings.customID.value_or(sourcePrefab.Id()); }
    const std::string& Name() const { return sourcePrefab.name; }
    int Cached() const { return static_cast<int>(cache.size()); }

    /// The copy returned last, or a new one, active and placed relative to the parent.
    Entity& FastInstantiate(Vec3 position, Quat rotation, Entity* parent = nullptr);
    Entity& FastInstantiate(Entity* parent = nullptr) { return FastInstantiate(Vec3(0), NoRotation, parent); }

    /// The same, giving the copy's T.
    template <class T>
    T* FastInstantiate(Vec3 position = Vec3(0), Quat rotation = NoRotation, Entity* parent = nullptr)
    {
        return FastInstantiate(position, rotation, parent).template Find<T>();
    }

    /// Takes a copy back, or destroys it when the cache is full. One that is cached already is left alone.
    void FastDestroy(Entity* object);

    void ClearCache();
    /// Destroys one cached copy per frame. The pool must outlive the routine.
    Routine CoClearCache();

private:
    Entity* TakeCached();
    void DestroyLastCached();
    void Notify(Entity& object, void (IFastPoolItem::*hook)()) const;

    Prefab sourcePrefab;
    PoolSettings settings;
    Handle<Entity> parentTransform;
    std::vector<Handle<Entity>> cache;
};

} // namespace Vantor::Core::Runtime
