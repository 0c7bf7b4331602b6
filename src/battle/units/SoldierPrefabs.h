#pragma once

#include "battle/units/UnitTemplate.h"
#include "framework/pool/Prefab.h"
#include "shell/data/SoldierListData.h"

#include <map>
#include <string>

namespace Pellmark {

class Soldier;

/// The prefab behind each row of the soldier table: World::Use<SoldierPrefabs>().
class SoldierPrefabs {
public:
    SoldierPrefabs();

    /// A row whose model is missing is a DataError.
    static void CheckModels(const SoldierListData& table);

    const Prefab& Get(SoldierType type, const std::string& unitPrefab);

    /// A unit from the pool, ready for its SetInfo.
    static Soldier& Take(SoldierType type, const SoldierUnitData& data, Vec3 position);

private:
    EnumArray<SoldierType, UnitTemplate> templates;
    EnumArray<SoldierType, std::map<std::string, Prefab>> prefabs;
};

} // namespace Pellmark
