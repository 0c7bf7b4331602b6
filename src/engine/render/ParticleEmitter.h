#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace Vantor::Engine {

struct ParticleEffect;
struct ParticleLayer;

enum class PlayMode { OnEnable, OnRequest };
enum class StopMode { KeepParticles, ClearParticles };

/// Plays a particle effect at its entity's place, turn and scale. The first particles are born at the end of the
/// step, so the entity may still be placed after Play. They live on in the world when the emitter stops or is disabled.
class ParticleEmitter : public Component {
public:
    /// `effect` names one of the "particles" in data/effects.json.
    ParticleEmitter(Entity& entity, std::string_view effect, PlayMode mode = PlayMode::OnEnable);

    /// Starts from the beginning.
    void Play();
    void Stop(StopMode stopMode = StopMode::KeepParticles);
    bool IsEmitting() const { return elapsed.has_value(); }

    /// How long the effect's steady layers go on, in place of the file's duration.
    void SetDuration(float seconds) { duration = seconds; }
    float Duration() const { return duration; }

private:
    /// Particles last only as long as the brood they were born into.
    struct Brood : Tracked {};

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate(float dt) override;

    /// How many particles of the layer are due by that time.
    int BornBy(const ParticleLayer& layer, float time) const;

    const ParticleEffect& effect;
    PlayMode mode;
    float duration;
    std::optional<float> elapsed;
    std::optional<Brood> brood;
};

} // namespace Vantor::Engine
