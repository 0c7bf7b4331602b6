/*
 * Keeps one pool per key and routes the static calls to the manager held in Instance, so OnCreate
 * has to run before pools are asked for. Lookups and creation meet in FindOrCreate: the key is the
 * custom ID if there is one, else the prefab's ID, and the settings passed count only when the
 * pool is new.
 */
#include "framework/pool/FastPoolManager.h"

#include "engine/core/Log.h"

namespace Vantor::Core::Runtime {

namespace {

constexpr std::string_view NothingToGet = "Trying to get pool for null object";
constexpr std::string_view NothingToCreate = "Creating pool with null object";

} // namespace

void FastPoolManager::OnCreate()
{
    if (Instance)
        Log::Error("You cannot have more than one instance of FastPoolManager in the scene!");
    else
        Instance = this;

    // The list is emptied as it is read, and a pool is initialised before it moves into the map,
    // so one with an empty prefab never gets in.
    for (FastPool& pool : std::exchange(predefinedPools, {})) {
        if (pools.contains(pool.ID()))
            Log::Error("FastPoolManager has a several pools with the same ID. Please make sure that all your pools "
                       "have unique IDs");
        else if (pool.Init(GetEntity()))
            pools.emplace(pool.ID(), std::move(pool));
    }
}

void FastPoolManager::OnDestroy()
{
    for (auto& [id, pool] : pools)
        pool.ClearCache();
}

FastPool* FastPoolManager::GetPool(const Prefab& prefab, int preloadCount)
{
    return FindOrCreate(prefab, {.PreloadCount = preloadCount}, NothingToGet);
}

FastPool* FastPoolManager::GetPool(PoolId id, const Prefab& prefab)
{
    return FindOrCreate(prefab, {.customID = id}, NothingToGet);
}

FastPool* FastPoolManager::CreatePool(const Prefab& prefab, PoolSettings settings)
{
    return FindOrCreate(prefab, settings, NothingToCreate);
}

void FastPoolManager::CreatPoolIfNotExisted(const Prefab& prefab, int preloadCount, int capacity)
{
    if (prefab)
        CreatePool(prefab, {.PreloadCount = preloadCount, .Capacity = capacity});
}

void FastPoolManager::DestroyPool(FastPool& pool)
{
    pool.ClearCache();
    // Erasing destroys the pool itself, so the caller's reference dangles from here on.
    Instance->pools.erase(pool.ID());
}

FastPool* FastPoolManager::FindOrCreate(const Prefab& prefab, PoolSettings settings, std::string_view emptyPrefabError)
{
    if (!prefab) {
        Log::Error("{}", emptyPrefabError);
        return nullptr;
    }
    // Asking for 10 preloaded copies of a prefab that already has a pool builds nothing more.
    const auto [entry, isNew] = Instance->pools.try_emplace(settings.customID.value_or(prefab.Id()), prefab, settings);
    FastPool& pool = entry->second;
    if (isNew)
        pool.Init(Instance->GetEntity());
    return &pool;
}

} // namespace Vantor::Core::Runtime
