/*
 * Builds the bundle that presents a kind: name and sprite vary with the level, the description
 * only with the kind. SlotInfoIndex is not filled in here and keeps its default of 0.
 */
#include "progression/recruit/SoliderUpgradeInfo.h"

#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/data/TextCollection.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

SoliderUpgradeInfo SoliderUpgradeInfo::Of(SoldierType type)
{
    return Of(type, Profile().LevelOf(type));
}

SoliderUpgradeInfo SoliderUpgradeInfo::Of(SoldierType type, int level)
{
    const TextCollection& texts = *Manager().textCollection;
    return {.SoliderType = type,
            .Name = texts.GetSoldierDesc(type, level),
            .Description = texts.soliderDescribeUnlock[type],
            .Sprite = Manager().spriteCollection->GetSoldierSprite(type, level)};
}

} // namespace Pellmark
