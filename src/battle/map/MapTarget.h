#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// A marker that bobs over a spot of the map until an enemy touches it.
class MapTarget : public Component {
public:
    MapTarget(Entity& entity, float radius);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

    Vec3 originPos{0};
    Tween tween;
};

} // namespace Pellmark
