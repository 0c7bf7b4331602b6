#pragma once

#include "engine/scene/Component.h"
#include "shell/pool/PoolKinds.h"

#include <optional>

namespace Pellmark {

class UIParticles;

/// A pooled effect on the canvas, which may return to its pool by itself.
class UIEffect : public Component {
public:
    /// What a kind of effect does when it is switched on and off.
    struct Settings {
        UIEffectType effectType = UIEffectType::None;
        /// Without one, it stays until its owner returns it.
        std::optional<float> waitToDestroyTime;
        bool clearParticle = true;
    };

    UIEffect(Entity& entity, Settings settings, UIParticles* particleSystem = nullptr)
        : Component(entity), particleSystem(particleSystem), settings(settings)
    {
    }

    void DestroyEffect();

protected:
    void OnEnable() override;
    void OnDisable() override;

    UIParticles* const particleSystem;

private:
    Settings settings;
};

} // namespace Pellmark
