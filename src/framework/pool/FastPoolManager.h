#pragma once

#include "framework/pool/FastPool.h"

#include <unordered_map>
#include <vector>

namespace Vantor::Core::Runtime {

/// Holds every pool, by its prefab or by a key of the caller's. An empty prefab is logged and gives null.
class FastPoolManager : public Component {
public:
    static constexpr int DefaultPreload = 5;
    static inline Handle<FastPoolManager> Instance;

    explicit FastPoolManager(Entity& entity, std::vector<FastPool> predefinedPools = {})
        : Component(entity), predefinedPools(std::move(predefinedPools))
    {
    }

    // Each gives the existing pool, or else makes one.
    static FastPool* GetPool(const Prefab& prefab, int preloadCount = DefaultPreload);
    static FastPool* GetPool(PoolId id, const Prefab& prefab);
    static FastPool* CreatePool(const Prefab& prefab, PoolSettings settings);

    /// Passes over an empty prefab in silence.
    static void CreatPoolIfNotExisted(const Prefab& prefab, int preloadCount, int capacity);
    static void DestroyPool(FastPool& pool);

private:
    void OnCreate() override;
    void OnDestroy() override;

    static FastPool* FindOrCreate(const Prefab& prefab, PoolSettings settings, std::string_view emptyPrefabError);

    std::vector<FastPool> predefinedPools;
    std::unordered_map<PoolId, FastPool> pools;
};

} // namespace Vantor::Core::Runtime
