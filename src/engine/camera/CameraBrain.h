#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Ease.h"

namespace Vantor::Engine {

class Camera;

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    static constexpr CameraBlend Cut() { return {}; }
    static constexpr CameraBlend EaseInOut(float seconds) { return {seconds, Ease::InOutSine}; }

    float seconds = 0;
    Ease ease = Ease::Linear;
};

/// Keeps a camera on the live virtual camera's view. With none live, the camera stays where it is.
class CameraBrain : public Component {
public:
    CameraBrain(Entity& entity, Camera& camera) : Component(entity), camera(camera) {}

    VirtualCamera* ActiveCamera() const { return VirtualCamera::Live(); }
    bool IsBlending() const { return elapsed < blend.seconds; }

    /// Takes the live view now rather than at the end of the step, for code that is about to project through it.
    void Refresh() { Follow(0); }

    /// Used from the next change of camera on.
    CameraBlend defaultBlend;

private:
    /// Early, so that other late updates project through this step's view.
    int SetUpOrder() const override { return -1000; }
    void OnStart() override { Refresh(); }
    void OnLateUpdate(float dt) override { Follow(dt); }

    void Follow(float dt);
    void SwitchTo(VirtualCamera& next);

    Camera& camera;
    Handle<VirtualCamera> followed;
    /// The camera being left still moves and shakes during the blend.
    Handle<VirtualCamera> leaving;
    CameraView from;
    CameraBlend blend;
    float elapsed = 0;
};

} // namespace Vantor::Engine
