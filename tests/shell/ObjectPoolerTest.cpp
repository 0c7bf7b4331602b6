/*
 * Checks how many returned weapons the pool keeps, and what happens when a kind has no prefab.
 */
#include "shell/pool/ObjectPooler.h"

#include "framework/pool/FastPoolManager.h"
#include "support/WorldTest.h"

namespace Pellmark {
namespace {

using ObjectPoolerTest = WorldTest;

TEST_F(ObjectPoolerTest, KeepsThreeWeaponsOfAKindAndRefusesAKindWithoutAPrefab)
{
    Entity::Create("pools").Add<FastPoolManager>();
    ObjectPooler pooler;
    // The reference is to the entry inside the list, so the pool is later looked up with the
    // pooler's own prefab.
    const Prefab& ballista = pooler.castleWeaponList[CastleWeaponType::Ballista] = {"ballista", [](Entity&) {}};

    // Handles can outlive their entities: of four weapons returned, three are cached and the last
    // is destroyed, which empties its handle.
    std::vector<Handle<Entity>> weapons(4);
    for (Handle<Entity>& weapon : weapons)
        weapon = &pooler.InstantiateCastleWeapon(CastleWeaponType::Ballista, Vec3(0));
    for (const Handle<Entity>& weapon : weapons)
        pooler.DestroyCastleWeapon(CastleWeaponType::Ballista, *weapon);
    Step();
    EXPECT_EQ(FastPoolManager::GetPool(ballista)->Cached(), 3);
    EXPECT_FALSE(weapons.back());

    // A missing prefab both logs an error and throws.
    EXPECT_THROW(pooler.InstantiateEffect(EffectType::None, Vec3(0)), std::logic_error);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace Pellmark
