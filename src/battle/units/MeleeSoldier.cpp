/*
 * Lands a melee unit's blow directly on its target when the attack clip reaches its event.
 */
#include "battle/units/MeleeSoldier.h"

#include "battle/castle/Castle.h"

namespace Pellmark {

void MeleeSoldier::CauseDamage()
{
    const float damage = LuckyDamage();
    // A castle must still be in range when the blow lands; an enemy need only still exist.
    if (TargetType == AttackTargetType::Castle && isTargetInAttackRange())
        TargetCatsle->TakeDamage(damage, this);
    else if (TargetType == AttackTargetType::Enemy && TargetEnemy)
        TargetEnemy->TakeDamage(damage, this);
}

} // namespace Pellmark
