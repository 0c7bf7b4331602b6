/*
 * Fills a portrait from the shared sprite collection: the face depends on the kind alone, while
 * the soldier's picture and the stars also depend on the level.
 */
#include "progression/recruit/SoldierPortrait.h"

#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

void SoldierPortrait::SetKind(SoldierType type)
{
    SetKind(type, Profile().LevelOf(type));
}

void SoldierPortrait::SetKind(SoldierType type, int level)
{
    const SpriteCollection& sprites = *Manager().spriteCollection;
    face.SetSprite(sprites.cardFaces[type]);
    soldierIcon.SetSprite(sprites.GetSoldierSprite(type, level));
    stars.SetLevel(level);
}

} // namespace Pellmark
