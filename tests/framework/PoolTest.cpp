/*
 * Checks how pools create, hand out, take back and drop copies of a prefab, and that the copies
 * don't depend on the scene in which they were requested. Each `Item` notes its x position
 * whenever it is enabled and a sign for each notice from the pool, which makes the order of the
 * pool's steps visible afterwards. The fixture adds the manager before a test asks for a pool.
 */
#include "engine/scene/Scenes.h"
#include "framework/pool/FastPoolManager.h"
#include "support/WorldTest.h"

namespace Vantor::Core::Runtime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Item : Component, IFastPoolItem {
    using Component::Component;

    void OnEnable() override { enabledAt.push_back(GetEntity().Position().x); }
    void OnFastInstantiate() override { notices += '+'; }
    void OnFastDestroy() override { notices += '-'; }

    std::vector<float> enabledAt;
    std::string notices;
};

class PoolTest : public WorldTest {
protected:
    PoolTest() { Entity::Create("pools").Add<FastPoolManager>(); }

    const Prefab prefab{"item", [](Entity& entity) { entity.Add<Item>(); }};
};

TEST_F(PoolTest, PreloadsAndHandsOutTheLastReturnedPlacedBeforeItIsEnabled)
{
    FastPool& pool = *FastPoolManager::GetPool(prefab);
    EXPECT_EQ(pool.Cached(), 5);
    // A copied Prefab still finds the same pool.
    EXPECT_EQ(FastPoolManager::GetPool(Prefab(prefab)), &pool);

    Entity& parent = Entity::Create("parent");
    parent.SetPosition({10, 0, 0});
    // The position is relative to the parent: 10 + 1 gives the 11 expected below.
    Entity& object = pool.FastInstantiate({1, 0, 0}, NoRotation, &parent);
    pool.FastDestroy(&object);
    // Returning the same object twice must not cache it twice, or two callers could later receive
    // it.
    pool.FastDestroy(&object);
    EXPECT_EQ(pool.Cached(), 5);

    EXPECT_EQ(&pool.FastInstantiate({2, 0, 0}, NoRotation), &object);
    EXPECT_EQ(object.Parent(), nullptr);
    // Just two entries: neither the preload nor the returns enabled the object, and it was already
    // in place both times.
    EXPECT_THAT(object.Find<Item>()->enabledAt, ElementsAre(11, 2));
}

TEST_F(PoolTest, DestroysWhatExceedsItsCapacityAndSkipsWhatDiedInTheCache)
{
    FastPool& pool =
        *FastPoolManager::CreatePool(prefab, {.Capacity = 2, .NotificationType = PoolItemNotificationType::Interface});
    const Handle<Entity> objects[] = {&pool.FastInstantiate(), &pool.FastInstantiate(), &pool.FastInstantiate()};
    // There is room for two, so the third is destroyed. The second then dies inside the cache, and
    // the next request has to skip its entry, with a warning, to reach the first.
    for (const Handle<Entity>& object : objects)
        pool.FastDestroy(object.Get());
    objects[1]->Destroy();
    Step();
    EXPECT_FALSE(objects[2]);

    // "-" is from the return and "+" from being handed out again; the first hand-out left no mark.
    EXPECT_EQ(pool.FastInstantiate<Item>()->notices, "-+");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("The pool with the item prefab contains null entry")));
    EXPECT_EQ(FastPoolManager::GetPool(Prefab{}), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to get pool for null object"));
}

TEST_F(PoolTest, CopiesOutliveTheSceneThatSpawnedThem)
{
    Handle<Entity> loose, returned;
    Scenes& scenes = World::Use<Scenes>();
    scenes.Define("map", {.build = [&] {
                      FastPool& pool = *FastPoolManager::GetPool(prefab);
                      loose = &pool.FastInstantiate();
                      // The parent belongs to the scene, so the returned copy must leave it, or it
                      // would be destroyed along with the castle.
                      returned = &pool.FastInstantiate(&Entity::Create("castle"));
                      pool.FastDestroy(returned.Get());
                  }});
    scenes.Load("map", LoadMode::Additive);
    scenes.Unload("map");
    Step(10);
    EXPECT_FALSE(scenes.IsLoaded("map"));
    EXPECT_TRUE(loose && returned);
}

} // namespace
} // namespace Vantor::Core::Runtime
