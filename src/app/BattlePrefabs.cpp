/*
 * Fills the pooler's lists with soldier prefabs and with named builder functions for projectiles,
 * effects, turrets and super bosses. AddBattlePrefabs checks the soldier models, then runs the
 * other steps one after another. Each of those steps reads its JSON while the lists are filled,
 * and its builders keep copies of the parsed values. A builder that runs later therefore parses
 * nothing here; it just adds components to the entity it is given.
 */
#include "app/BattleAssembly.h"
#include "battle/castle/CastleWeapon.h"
#include "battle/effects/Effect.h"
#include "battle/projectiles/ProjectileKinds.h"
#include "battle/superboss/SuperBoss.h"
#include "battle/superboss/SuperBossData.h"
#include "battle/units/SoldierPrefabs.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "shell/core/GameManager.h"
#include "shell/data/DataCollection.h"
#include "shell/pool/ObjectPooler.h"

#include <span>

namespace Pellmark {

namespace {

/// The members of an enumeration that begins with None, without it.
template <NamedEnum E>
auto RealKinds()
{
    // Static, because the returned span points into this array and is used after the function has
    // ended.
    static constexpr auto All = EnumValues<E>();
    return std::span(All).subspan(1);
}

Projectile& AddProjectile(Entity& entity, ProjectileType type, const ProjectileTemplate& build)
{
    // Laser leaves the switch for the return at the end, which gives the function a result on
    // every path.
    switch (build.kind) {
    case ProjectileKind::Arrow:
        return entity.Add<Arrow>(type, build);
    case ProjectileKind::Bomb:
        return entity.Add<Bomb>(type, build);
    case ProjectileKind::Fireball:
        return entity.Add<Fireball>(type, build);
    case ProjectileKind::IceBall:
        return entity.Add<IceBall>(type, build);
    case ProjectileKind::MagicBall:
        return entity.Add<MagicBall>(type, build);
    case ProjectileKind::Laser:
        break;
    }
    return entity.Add<Laser>(type, build);
}

void AddProjectiles(ObjectPooler& pooler)
{
    const Json json = Json::Load("data/projectiles.json");
    // This walks the whole enumeration, while effects and turrets skip their first value, so each
    // ProjectileType name is looked up in the file.
    for (const ProjectileType type : EnumValues<ProjectileType>()) {
        const auto build = json[NameOf(type)].Get<ProjectileTemplate>();
        // The builder captures type and build by value, since both are gone by the time an entity
        // is made from it.
        pooler.projectileList[type] = {fmt::format("Projectile/{}", NameOf(type)),
                                       [=](Entity& entity) { AddProjectile(entity, type, build); }};
    }
}

void AddEffects(ObjectPooler& pooler)
{
    const Json json = Json::Load("data/effect_prefabs.json");
    for (const EffectType type : RealKinds<EffectType>()) {
        const auto build = json[NameOf(type)].Get<EffectTemplate>();
        pooler.EffectList[type] = {fmt::format("Effect/{}", NameOf(type)),
                                   [=](Entity& entity) { entity.Add<Effect>(type, build); }};
    }
}

Animator& AddTurretModel(Entity& entity, const std::string& model)
{
    entity.Add<ModelRenderer>(model);
    return entity.Add<Animator>(model, "turret");
}

void AddTurrets(ObjectPooler& pooler)
{
    const Json json = Json::Load("data/turrets.json");
    for (const CastleWeaponType type : RealKinds<CastleWeaponType>()) {
        const auto model = json[NameOf(type)]["model"].Get<std::string>();
        // The key must match the data file letter for letter, double t included.
        const auto shot = json[NameOf(type)]["projecttileType"].Get<ProjectileType>();
        pooler.castleWeaponList[type] = {fmt::format("Turret/{}", NameOf(type)), [=](Entity& entity) {
                                             entity.Add<CastleWeapon>(type, AddTurretModel(entity, model), shot);
                                         }};
        // The home turret shares the model and animator but gets no CastleWeapon, so the shot type
        // plays no part in it.
        pooler.homeCastleWeaponList[type] = {fmt::format("HomeTurret/{}", NameOf(type)),
                                             [=](Entity& entity) { AddTurretModel(entity, model); }};
    }
}

/// The giant of the lair, under each kind that the boss table names.
void AddSuperBosses(ObjectPooler& pooler, const SuperBossConfig& config)
{
    // One template serves all the bosses: the entries differ in their key and name, not in how
    // they are built.
    const auto build = Json::Load("data/units.json")["SuperBoss"].Get<UnitTemplate>();
    for (const SuperBossData& boss : config.superBossList) {
        pooler.superBossList[boss.EnemyType] = {
            fmt::format("SuperBoss/{}", NameOf(boss.EnemyType)),
            [=](Entity& entity) { entity.Add<SuperBoss>(build, "soldiers/super_boss"); }};
    }
}

} // namespace

void AddBattlePrefabs(ObjectPooler& pooler, const GameTables& tables)
{
    // All the tables have their models checked, although the prefabs below come from the first one
    // alone.
    for (const SoldierListData& table : tables.dataCollection->soldierDataList)
        SoldierPrefabs::CheckModels(table);
    // There must be at least one table, as front() has no defined result on an empty list.
    const SoldierListData& soldiers = tables.dataCollection->soldierDataList.front();
    for (const SoldierType kind : SoldierKinds)
        pooler.soldierList[kind] =
            World::Use<SoldierPrefabs>().Get(kind, soldiers.GetSoldierData(kind, 1).unitData.unitPrefab);

    AddProjectiles(pooler);
    AddEffects(pooler);
    AddTurrets(pooler);
    AddSuperBosses(pooler, *tables.superBossConfig);
}

} // namespace Pellmark
