#pragma once

#include "engine/render/Camera.h"
#include "shell/core/Prelude.h"

#include <optional>

namespace Pellmark {

/// Turns a touch on the home scene, clear of the interface, into a ray from the camera.
class InputController : public Component {
public:
    using Component::Component;

    std::optional<Ray> lastTouch;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFingerDown(Vec2 point);
};

} // namespace Pellmark
