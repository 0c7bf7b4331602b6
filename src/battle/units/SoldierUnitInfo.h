#pragma once

#include "shell/data/SoldierListData.h"

namespace Pellmark {

struct UnitBoosts;

/// The live stats of a unit or a castle.
struct SoldierUnitInfo {
    SoldierUnitInfo() = default;
    /// Above the top upgrade level, each level adds a tenth to the hit points and the bounty.
    SoldierUnitInfo(const SoldierUnitData& data, int level);

    void UpdateTalentIndex(const UnitBoosts& boosts);

    SpecialAbilityType specialAbility = SpecialAbilityType::None;
    float unitHp = 0;
    AttackType attackType = AttackType::None;
    float viewRange = 0;
    float attackRange = 0;
    DamageType damageType = DamageType::None;
    float damageAoeRange = 0;
    float damage = 0;
    /// Attacks per second.
    float attackSpeed = 0;
    float moveSpeed = 0;
    int gold = 0;
    int gem = 0;
};

} // namespace Pellmark
