/*
 * Gathers the multipliers a player's kind of unit takes into battle, from talents, the profile and
 * the fly chest.
 */
#include "battle/units/UnitBoosts.h"

#include "battle/controller/BattleController.h"
#include "economy/flychest/FlyChestController.h"
#include "progression/talents/Talent2Controller.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

UnitBoosts UnitBoosts::For(SoldierType type, TeamType team)
{
    // The default boosts multiply by one and add no luck, so they leave stats as they are.
    if (team != TeamType::Player)
        return {};
    const TalentBoost talents = Talents().GetBoost(type);
    UnitBoosts boosts{.damage = PlusPercent(static_cast<float>(talents.damage)),
                      .attackSpeed = PlusPercent(static_cast<float>(talents.attackSpeed)),
                      .hp = PlusPercent(static_cast<float>(talents.hp)),
                      .luckyPercent = Battle().LuckyAttackPercent};
    if (Profile().IsDoubleDamage)
        boosts.damage *= 2;
    // The two doublings stack. A talent bonus of 50 percent gives 1.5, and with both active the
    // damage factor is 6.
    if (Controller().flyChestController->flyChestType == FlyChestType::X2Attack)
        boosts.damage *= 2;
    return boosts;
}

} // namespace Pellmark
