/*
 * Ties a pooled effect's upkeep to its switching: going on starts the optional return timer, and
 * going off clears the particles unless the settings keep them.
 */
#include "shell/ui/UIEffect.h"

#include "shell/core/GameManager.h"
#include "shell/pool/ObjectPooler.h"
#include "shell/ui/UIParticles.h"

namespace Pellmark {

void UIEffect::DestroyEffect()
{
    Manager().Pooler->DestroyeUIEffect(settings.effectType, GetEntity());
}

void UIEffect::OnEnable()
{
    if (settings.waitToDestroyTime)
        After(*settings.waitToDestroyTime, {this, &UIEffect::DestroyEffect});
}

void UIEffect::OnDisable()
{
    if (particleSystem && settings.clearParticle)
        particleSystem->Clear();
}

} // namespace Pellmark
