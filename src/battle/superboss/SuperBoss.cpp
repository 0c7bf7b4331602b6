/*
 * Adapts the ranged unit to a boss by giving it its own AI, a paint chosen by `colorId`, direct
 * entry into battle and its own pool.
 */
#include "battle/superboss/SuperBoss.h"

#include "battle/superboss/SuperBossAi.h"
#include "engine/render/ModelRenderer.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/pool/ObjectPooler.h"

namespace Pellmark {

void SuperBoss::InitAiBehaviour()
{
    AiBehaviour = std::make_unique<SuperBossAiBehaviour>(*this);
    AiBehaviour->Init();
}

void SuperBoss::SetAppearance()
{
    model.SetSilhouette(std::nullopt);
    model.SetPaint(PaintSlot::Team, Manager().spriteCollection->GetSuperDragonMat(colorId).color);
}

void SuperBoss::StartCalculate()
{
    JoinBattle();
}

// The castle counts as in range at any distance. For an enemy the limit is exclusive: with a range
// of 8, a distance of 7.9 passes and 8 does not. An enemy target that is null gives false.
bool SuperBoss::isTargetInAttackRange() const
{
    if (TargetType == AttackTargetType::Enemy && TargetEnemy)
        return glm::distance(Position(), TargetEnemy->Position()) < Info.attackRange;
    return TargetType == AttackTargetType::Castle;
}

void SuperBoss::SelfDestroy()
{
    Manager().Pooler->DestroySuperBoss(soldierType, GetEntity());
}

} // namespace Pellmark
