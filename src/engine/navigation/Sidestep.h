#pragma once

#include "engine/core/Math.h"

namespace Vantor::Engine {

struct Steering;

/// Gets a walker out of a pocket between standing agents, where steering alone would stay for good.
/// The longer it is held up, the further its wish swings to one side.
class Sidestep {
public:
    Vec2 Bend(Vec2 wish) const;

    /// Takes note of what steering has made of the bent wish.
    void Observe(Vec2 wish, const Steering& steering, float dt);

private:
    /// In radians, never negative.
    float angle = 0;
    float side = 1;
};

} // namespace Vantor::Engine
