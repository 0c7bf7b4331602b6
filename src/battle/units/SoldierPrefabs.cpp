/*
 * Turns rows of the soldier table into units on the field. The constructor loads one UnitTemplate
 * per kind, and Get uses it to make a prefab the first time a kind and model name are asked for.
 * Take is the way in for callers: it looks up the prefab through the World's shared instance and
 * has the pooler place a unit made from it. CheckModels stands apart from this path and only tests
 * the table against the model files.
 */
#include "battle/units/SoldierPrefabs.h"

#include "battle/units/Phoenix.h"
#include "battle/units/SoldierKinds.h"
#include "battle/units/SoldierLook.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "shell/core/GameManager.h"
#include "shell/pool/ObjectPooler.h"

#include <fmt/core.h>

namespace Pellmark {

namespace {

// Each class receives the same template and model name, so only the component type differs between
// kinds.
Soldier& AddKind(Entity& entity, SoldierType type, const UnitTemplate& build, std::string_view model)
{
    switch (type) {
    case SoldierType::Lancer:
        return entity.Add<Ranger>(build, model);
    case SoldierType::Archer:
        return entity.Add<Archer>(build, model);
    case SoldierType::Mage:
        return entity.Add<Mage>(build, model);
    case SoldierType::Dog:
        return entity.Add<Dog>(build, model);
    case SoldierType::Bomber:
        return entity.Add<Bomber>(build, model);
    case SoldierType::Shieldman:
        return entity.Add<Shieldman>(build, model);
    case SoldierType::Dragon:
        return entity.Add<Dragon>(build, model);
    case SoldierType::FrostDragon:
        return entity.Add<FrostDragon>(build, model);
    case SoldierType::Angel:
        return entity.Add<Angel>(build, model);
    case SoldierType::Phoenix:
        return entity.Add<Phoenix>(build, model);
    case SoldierType::Walkman:
        return entity.Add<Walkman>(build, model);
    // Kinds without a case of their own fight as plain melee soldiers. A new kind that needs its
    // own behaviour lands here without any error until it gets a case.
    default:
        return entity.Add<MeleeSoldier>(build, model);
    }
}

} // namespace

SoldierPrefabs::SoldierPrefabs()
{
    const Json units = Json::Load("data/units.json");
    for (const SoldierType kind : SoldierKinds)
        units.Read(NameOf(kind), templates[kind]);
}

void SoldierPrefabs::CheckModels(const SoldierListData& table)
{
    for (const SoldierType kind : SoldierKinds) {
        for (const SoldierLevelData& row : table.SoldierDatas[kind].levelDatas) {
            const std::string file = fmt::format("models/soldiers/{}.glb", row.unitData.unitPrefab);
            if (!Assets::Exists(file))
                throw DataError(fmt::format("the soldier table: {}, level {}: expected a model at {}", NameOf(kind),
                                            row.level, file));
        }
    }
}

const Prefab& SoldierPrefabs::Get(SoldierType type, const std::string& unitPrefab)
{
    // Indexing inserts an empty prefab for a new name, and the test below fills it once. Map
    // entries keep their address when others are added, so references handed out earlier stay
    // valid.
    Prefab& prefab = prefabs[type][unitPrefab];
    if (!prefab) {
        prefab.name = fmt::format("{}/{}", NameOf(type), unitPrefab);
        // The template is captured by reference, so this object has to outlive every use of the
        // prefab's build function. The model name is computed once here and kept by value.
        prefab.build = [type, &build = templates[type], model = SoldierModelName(type, unitPrefab)](Entity& entity) {
            AddKind(entity, type, build, model);
        };
    }
    return prefab;
}

Soldier& SoldierPrefabs::Take(SoldierType type, const SoldierUnitData& data, Vec3 position)
{
    const Prefab& prefab = World::Use<SoldierPrefabs>().Get(type, data.unitPrefab);
    return *Manager().Pooler->InstantiateSoldier(prefab, position).Find<Soldier>();
}

} // namespace Pellmark
