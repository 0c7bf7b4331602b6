#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shell/core/Prelude.h"

namespace Vantor::Engine {
class Billboard;
}

namespace Pellmark {

/// The hit-point bar over a unit or a castle. It faces the camera, and its colour turns as it empties.
class ProgressBarSprite : public Component {
public:
    ProgressBarSprite(Entity& entity, Vec2 size);

    /// A new bar at that place over its owner, hidden.
    static ProgressBarSprite& Over(Entity& owner, Vec3 localPosition, Vec2 size);

    /// From 0 to 1.
    void SetValue(float value);
    float Value() const;

private:
    Billboard& filler;
};

} // namespace Pellmark
