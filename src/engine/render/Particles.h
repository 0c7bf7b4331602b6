#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/World.h"

#include <cstddef>
#include <vector>

namespace Vantor::Engine {

class QuadList;
struct ParticleLayer;
struct Viewpoint;

/// Every live particle of the world, in one pool of fixed size: World::Use<Particles>().
class Particles final : public System {
public:
    /// While this many are alive, new ones are dropped.
    static constexpr std::size_t Capacity = 3000;

    Particles();

    /// They vanish early when `brood` ends.
    void Emit(const ParticleLayer& layer, int count, const Entity& source, Lifetime brood);
    std::size_t Count() const { return particles.size(); }

    void Step(float dt) override;
    void Draw(QuadList& quads, const Viewpoint& viewpoint) const;

private:
    struct Particle {
        const ParticleLayer* layer;
        Lifetime brood;
        Vec3 position;
        Vec3 velocity;
        float gravity;
        float life;
        float size;
        float angle;
        float spin;
        float age = 0;

        void Move(float dt);
        void Draw(QuadList& quads, const Viewpoint& viewpoint) const;
    };

    /// The oldest first.
    std::vector<Particle> particles;
};

} // namespace Vantor::Engine
