#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Vantor::Engine {

class Json;

/// Where a camera stands and how wide it sees.
struct CameraView {
    /// Reads `{"position": [..], "target": [..], "fov": degrees}`.
    static CameraView FromJson(const Json& json);

    Vec3 position{0};
    Quat rotation = NoRotation;
    /// Horizontal, in degrees.
    float fov = 40;
};

/// A smooth trembling of the view. Gains of 2 and 3 feel like a blast nearby.
struct CameraNoise {
    float amplitudeGain = 0;
    float frequencyGain = 1;
};

/// A view that the main camera can take: its entity's pose and a field of view. Of those that are running, the one
/// enabled last is live.
class VirtualCamera : public Component {
public:
    using Component::Component;
    VirtualCamera(Entity& entity, const CameraView& view);

    /// Null when none is running.
    static VirtualCamera* Live();

    void SetView(const CameraView& view);
    /// With the noise in it.
    CameraView View() const;

    float fov = 40;
    CameraNoise noise;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantor::Engine
