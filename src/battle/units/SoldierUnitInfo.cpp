/*
 * Builds the live stats of a unit from its table row and level, then scales them by the boosts it
 * enters battle with. The constructor settles ranges first and growth beyond the upgrade levels
 * second; UpdateTalentIndex multiplies whatever is there, so each call compounds.
 */
#include "battle/units/SoldierUnitInfo.h"

#include "battle/units/UnitBoosts.h"
#include "framework/utils/Saturating.h"
#include "shell/data/GameConfiguration.h"

#include <cmath>

namespace Pellmark {

namespace {

constexpr double GrowthPerLevel = 1.1;
/// Generated enemies reach levels whose growth no float could hold.
constexpr double MaxHp = 1e30;

int GrownBounty(int bounty, double growth)
{
    // 100 x 1.1 comes out a hair above 110, and must not be rounded up for that.
    constexpr double Hair = 1e-6;
    return SaturatingCast<int>(std::ceil(bounty * growth - Hair));
}

} // namespace

SoldierUnitInfo::SoldierUnitInfo(const SoldierUnitData& data, int level)
    : specialAbility(data.specialAbility), unitHp(data.unitHp), attackType(data.attackType),
      viewRange(data.attackRange), attackRange(data.attackRange), damageType(data.damageType),
      damageAoeRange(data.damageAoeRange), damage(data.damage), attackSpeed(data.attackSpeed),
      moveSpeed(data.moveSpeed), gold(data.gold), gem(data.gem)
{
    // Melee rows get both ranges from the configuration, whatever the table says. For the other
    // attack types the view range equals the attack range.
    if (attackType == AttackType::Melee) {
        viewRange = Config().meleeDetectEnemyRange;
        attackRange = Config().meleeAttackRange;
    }
    if (level > MaxUpgradeLevel) {
        // Two levels above the top give a growth of 1.21, so 100 hit points become 121 and a
        // bounty of 10 becomes 13, rounded up from 12.1. The product is taken in double and capped
        // before it is narrowed to float. A bounty of zero stays zero.
        const double growth = std::min(std::pow(GrowthPerLevel, level - MaxUpgradeLevel), MaxHp);
        unitHp = static_cast<float>(std::min(unitHp * growth, MaxHp));
        gold = GrownBounty(gold, growth);
        gem = GrownBounty(gem, growth);
    }
}

void SoldierUnitInfo::UpdateTalentIndex(const UnitBoosts& boosts)
{
    damage *= boosts.damage;
    attackSpeed *= boosts.attackSpeed;
    unitHp *= boosts.hp;
}

} // namespace Pellmark
