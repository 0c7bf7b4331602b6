#pragma once

#include "engine/assets/Json.h"
#include "engine/scene/Component.h"
#include "shell/pool/PoolKinds.h"

#include <string>

namespace Vantor::Engine {
class ParticleEmitter;
}

namespace Pellmark {

/// The build of one pooled effect (data/effect_prefabs.json).
struct EffectTemplate {
    static EffectTemplate FromJson(const Json& json);

    /// One of the "particles" in data/effects.json.
    std::string particleSystem;
    /// Without this it stays until its user returns it.
    bool seftDestroy = true;
    float waitToDestroyTime = 0;
    /// Whether the particles in the air vanish when it is returned.
    bool clearParticle = false;
};

/// A pooled burst of particles that plays when it is taken and goes back by itself.
class Effect : public Component {
public:
    Effect(Entity& entity, EffectType effectType, EffectTemplate effectTemplate);

    static Effect& Play(EffectType type, Vec3 position);
    /// Sparks from something that stands there, flying towards whoever struck it.
    static void PlayHit(Vec3 foot, Vec3 towardsDealer);

    void SetInfo(Vec3 upDir);
    void DestroyEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine WaitToDestroy();

    const EffectType effectType;
    const EffectTemplate build;
    ParticleEmitter& particleSystem;
};

} // namespace Pellmark
