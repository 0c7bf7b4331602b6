#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace Vantor::Engine {

/// How models are lit. The default is a sunny day in which level ground keeps the colour it was painted.
struct Lighting {
    /// From the ground towards the sun. The shadows that are painted into the maps agree with it.
    Vec3 towardsKey{0.62f, 1, -0.3f};
    /// What a colour is multiplied by where the sun falls squarely on it.
    Color key{1.09f, 1.06f, 0.99f};
    /// The same where it does not reach.
    Color fill{0.7f, 0.68f, 0.82f};
    /// Added along outlines.
    Color rim{0.24f, 0.24f, 0.22f};
    /// Of blob shadows.
    Color shadow{0.06f, 0.1f, 0.22f, 0.36f};
    /// The outline of animated models, as a share of the picture's width: a little under a pixel at 540 across.
    float outlineWidth = 1.0f / 580;
};

/// Lights the whole world while it runs. Without one, the default Lighting holds.
class Light : public Drawable<Light> {
public:
    explicit Light(Entity& entity, const Lighting& lighting = {}) : Drawable(entity), lighting(lighting) {}

    static Lighting Current() { return Running().empty() ? Lighting{} : Running().back()->lighting; }

    Lighting lighting;
};

} // namespace Vantor::Engine
