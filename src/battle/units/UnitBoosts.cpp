#include "battle/units/UnitBoosts.h"

#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

UnitBoosts UnitBoosts::For([[maybe_unused]] SoldierType type)
{
    UnitBoosts boosts;
    if (Profile().IsDoubleDamage)
        boosts.damage *= 2;
    return boosts;
}

} // namespace Pellmark
