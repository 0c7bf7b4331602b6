#pragma once

#include "engine/ui/Widget.h"
#include "shell/core/Prelude.h"

#include <span>
#include <vector>

namespace Pellmark {

/// Throws the children of its widget outwards from the centre, as a burst of particles.
class UIParticles : public Component {
public:
    /// How a burst moves.
    struct Burst {
        /// The most on each axis, in units a second. The air slows them down.
        Vec2 speed{600};
        float lifetime = 1;
        bool shrinks = false;
    };

    /// One of the children. It is live while it has lifetime remaining.
    struct Particle {
        Widget* widget = nullptr;
        Vec2 velocity{0};
        float startLifetime = 1;
        float remainingLifetime = 0;
    };

    UIParticles(Entity& entity, Burst burst);

    void Play();
    void Clear();

    std::span<const Particle> Particles() const { return particles; }

private:
    void OnUpdate(float dt) override;

    Burst burst;
    std::vector<Particle> particles;
};

} // namespace Pellmark
