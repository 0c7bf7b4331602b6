/*
 * Hands out pooled entities by kind and takes them back, each time finding the kind's prefab and
 * working on that prefab's pool. An entity must be returned under the same kind it was taken with,
 * because the kind alone picks the pool. Super bosses and castle weapons have their pool made on
 * request; the others need it in place beforehand.
 */
#include "shell/pool/ObjectPooler.h"

#include "framework/pool/FastPoolManager.h"

#include <stdexcept>

namespace Pellmark {

namespace {

constexpr int SuperBossesKept = 1;
// Used for the turrets in battle and at home alike, which come from separate prefab lists.
constexpr int CastleWeaponsKept = 3;

FastPool& PoolOf(const Prefab& prefab)
{
    // A missing pool is an error in the setup, so it throws here and callers can rely on the
    // reference they get.
    FastPool* const pool = FastPoolManager::GetPool(prefab);
    if (!pool)
        throw std::logic_error("The pool registry has no prefab for that kind");
    return *pool;
}

Entity& Take(const Prefab& prefab, Vec3 position, Entity* parent = nullptr)
{
    return PoolOf(prefab).FastInstantiate(position, NoRotation, parent);
}

/// For kinds of which only a few ever show together.
Entity& TakeFromFew(const Prefab& prefab, Vec3 position, int kept)
{
    // This has to come before Take, which throws when the prefab has no pool.
    FastPoolManager::CreatPoolIfNotExisted(prefab, kept, kept);
    return Take(prefab, position);
}

void Return(const Prefab& prefab, Entity& object)
{
    // When the game quits, users may outlive the pools.
    if (FastPoolManager::Instance)
        PoolOf(prefab).FastDestroy(&object);
    else
        object.Destroy();
}

} // namespace

Entity& ObjectPooler::InstantiateSoldier(const Prefab& unit, Vec3 position) const
{
    return Take(unit, position);
}

// The prefab must be the one the object was taken with, or the object ends up in another prefab's
// pool.
void ObjectPooler::DestroySoldier(const Prefab& unit, Entity& object) const
{
    Return(unit, object);
}

Entity& ObjectPooler::InstantiateSoldier(SoldierType type, Vec3 position) const
{
    // Goes through the prefab overload, so a soldier taken by type can also be returned by the
    // prefab listed for that type.
    return InstantiateSoldier(soldierList[type], position);
}

void ObjectPooler::DestroySoldier(SoldierType type, Entity& object) const
{
    DestroySoldier(soldierList[type], object);
}

Entity& ObjectPooler::InstantiateEffect(EffectType type, Vec3 position) const
{
    return Take(EffectList[type], position);
}

void ObjectPooler::DestroyEffect(EffectType type, Entity& object) const
{
    Return(EffectList[type], object);
}

Entity& ObjectPooler::InstantiateProjectile(ProjectileType type, Vec3 position) const
{
    return Take(projectileList[type], position);
}

void ObjectPooler::DestroyProjectile(ProjectileType type, Entity& object) const
{
    Return(projectileList[type], object);
}

Entity& ObjectPooler::InstantiateSuperBoss(SoldierType type, Vec3 position) const
{
    return TakeFromFew(superBossList[type], position, SuperBossesKept);
}

void ObjectPooler::DestroySuperBoss(SoldierType type, Entity& object) const
{
    // Unlike taking, returning makes no pool; it counts on the one made when the boss was taken.
    Return(superBossList[type], object);
}

Entity& ObjectPooler::InstantiateCastleWeapon(CastleWeaponType type, Vec3 position) const
{
    return TakeFromFew(castleWeaponList[type], position, CastleWeaponsKept);
}

void ObjectPooler::DestroyCastleWeapon(CastleWeaponType type, Entity& object) const
{
    Return(castleWeaponList[type], object);
}

Entity& ObjectPooler::InstantiateHomeCastleWeapon(CastleWeaponType type, Vec3 position) const
{
    return TakeFromFew(homeCastleWeaponList[type], position, CastleWeaponsKept);
}

void ObjectPooler::DestroyHomeCastleWeapon(CastleWeaponType type, Entity& object) const
{
    // The entity is not asked for its kind, so the caller has to remember the type, as the home
    // castle does for its row.
    Return(homeCastleWeaponList[type], object);
}

Entity& ObjectPooler::InstantiateUIEffect(UIEffectType type, Vec2 position, Entity& parent) const
{
    // Interface effects have a flat position, which gets a depth of 0 under the given parent.
    return Take(EffectUIList[type], Vec3(position, 0), &parent);
}

void ObjectPooler::DestroyeUIEffect(UIEffectType type, Entity& object) const
{
    Return(EffectUIList[type], object);
}

Entity& ObjectPooler::InstantiateTextFly(Vec2 position, Entity& parent) const
{
    return Take(notEnoughText, Vec3(position, 0), &parent);
}

void ObjectPooler::DestroyTextFly(Entity& object) const
{
    Return(notEnoughText, object);
}

Entity& ObjectPooler::InstantiateXGoldItem() const
{
    // Starts at the origin with no parent, so placing it is left to the caller.
    return Take(WaveItem, Vec3(0));
}

void ObjectPooler::DestroyXGoldItem(Entity& object) const
{
    Return(WaveItem, object);
}

} // namespace Pellmark
