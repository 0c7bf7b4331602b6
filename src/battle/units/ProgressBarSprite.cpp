/*
 * Shows a share of hit points as the fill and colour of a billboard, which also holds the value
 * that Value reads back. Over builds the bar on a child entity, inactive until its owner shows it.
 */
#include "battle/units/ProgressBarSprite.h"

#include "engine/render/Billboard.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"

#include <algorithm>

namespace Pellmark {

ProgressBarSprite::ProgressBarSprite(Entity& entity, Vec2 size) : Component(entity), filler(entity.Add<Billboard>(size))
{
}

ProgressBarSprite& ProgressBarSprite::Over(Entity& owner, Vec3 localPosition, Vec2 size)
{
    Entity& entity = owner.CreateChild("HpBar");
    entity.SetLocalPosition(localPosition);
    entity.SetActive(false);
    return entity.Add<ProgressBarSprite>(size);
}

void ProgressBarSprite::SetValue(float value)
{
    const SpriteCollection& art = *Manager().spriteCollection;
    // Keeps fill and colour in range: 1.2 shows as full, while 0.25 is a quarter full and a
    // quarter of the way from the empty colour.
    const float share = std::clamp(value, 0.0f, 1.0f);
    filler.SetFill(share);
    filler.SetColor(Lerp(art.hpBarEmptyColor, art.hpBarFullColor, share));
}

float ProgressBarSprite::Value() const
{
    return filler.Fill();
}

} // namespace Pellmark
