#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace Vantor::Engine {

struct Sprite;

/// Bursts small sprites from one place and flies them to another, as coins fly to their counter.
/// They arrive between 0.7 and 1.15 seconds after the burst.
class ParticleAttractor : public Widget {
public:
    using Widget::Widget;

    void Read(const LayoutNode& node) override;

    /// Scatters `amount` particles up to `range` units round the source. They follow the destination if it moves.
    void Play(const Widget& source, const Widget& destination, int amount, float range);
    void Play(Vec2 canvasPoint, const Widget& destination, int amount, float range);

    std::size_t ParticleCount() const { return particles.size(); }

protected:
    void Draw(Painter& painter) const override;

private:
    /// One flying sprite; its points are local.
    struct Particle {
        Vec2 origin;
        Vec2 scatter;
        float age;
        float lifetime;
        Handle<const Widget> destination;
    };

    void OnUpdate(float dt) override;

    const Sprite* sprite = nullptr;
    float particleSize = 64;
    std::vector<Particle> particles;
};

} // namespace Vantor::Engine
