#pragma once

#include "engine/core/Math.h"
#include "framework/pool/Prefab.h"
#include "shell/data/SoldierType.h"
#include "shell/pool/PoolKinds.h"

namespace Pellmark {

/// The prefabs of everything pooled, with one way out of the pools and one way back for each kind. What it hands out
/// is active and unrotated, and is returned, never destroyed. Spawning a kind that has no prefab throws.
class ObjectPooler {
public:
    Entity& InstantiateSoldier(const Prefab& unit, Vec3 position) const;
    void DestroySoldier(const Prefab& unit, Entity& object) const;

    Entity& InstantiateSoldier(SoldierType type, Vec3 position) const;
    void DestroySoldier(SoldierType type, Entity& object) const;

    Entity& InstantiateEffect(EffectType type, Vec3 position) const;
    void DestroyEffect(EffectType type, Entity& object) const;

    Entity& InstantiateProjectile(ProjectileType type, Vec3 position) const;
    void DestroyProjectile(ProjectileType type, Entity& object) const;

    Entity& InstantiateSuperBoss(SoldierType type, Vec3 position) const;
    void DestroySuperBoss(SoldierType type, Entity& object) const;

    Entity& InstantiateCastleWeapon(CastleWeaponType type, Vec3 position) const;
    void DestroyCastleWeapon(CastleWeaponType type, Entity& object) const;

    Entity& InstantiateHomeCastleWeapon(CastleWeaponType type, Vec3 position) const;
    void DestroyHomeCastleWeapon(CastleWeaponType type, Entity& object) const;

    // On the canvas: `position` is the widget's, within the parent.

    Entity& InstantiateUIEffect(UIEffectType type, Vec2 position, Entity& parent) const;
    void DestroyeUIEffect(UIEffectType type, Entity& object) const;

    Entity& InstantiateTextFly(Vec2 position, Entity& parent) const;
    void DestroyTextFly(Entity& object) const;

    Entity& InstantiateXGoldItem() const;
    void DestroyXGoldItem(Entity& object) const;

    EnumArray<SoldierType, Prefab> soldierList;
    EnumArray<SoldierType, Prefab> superBossList;
    EnumArray<EffectType, Prefab> EffectList;
    EnumArray<ProjectileType, Prefab> projectileList;
    EnumArray<CastleWeaponType, Prefab> castleWeaponList;
    EnumArray<CastleWeaponType, Prefab> homeCastleWeaponList;
    EnumArray<UIEffectType, Prefab> EffectUIList;
    /// A floating message.
    Prefab notEnoughText;
    /// An item of the gold reel.
    Prefab WaveItem;
};

} // namespace Pellmark
