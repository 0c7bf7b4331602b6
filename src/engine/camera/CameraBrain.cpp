#include "engine/camera/CameraBrain.h"

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Vantor::Engine {
namespace {

/// Turns about the vertical and tilts separately, so that the horizon stays level even in a half turn.
Quat TurnUpright(Quat from, Quat to, float t)
{
    const auto headingOf = [](Quat rotation) { return Facing(Flattened(rotation * Axis::Forward)); };
    const Quat fromHeading = headingOf(from);
    const Quat toHeading = headingOf(to);
    // Left to rounding, an exact half turn would change sides from one step to the next when a camera shakes.
    const Vec3 ahead = glm::inverse(fromHeading) * toHeading * Axis::Forward;
    float turn = std::atan2(ahead.x, ahead.z);
    if (turn < -0.9f * glm::pi<float>())
        turn += glm::two_pi<float>();
    return fromHeading * glm::angleAxis(turn * t, Axis::Up) *
           glm::slerp(glm::inverse(fromHeading) * from, glm::inverse(toHeading) * to, t);
}

CameraView Mix(const CameraView& from, const CameraView& to, float t)
{
    return {Lerp(from.position, to.position, t), TurnUpright(from.rotation, to.rotation, t), Lerp(from.fov, to.fov, t)};
}

} // namespace

void CameraBrain::Follow(float dt)
{
    VirtualCamera* live = VirtualCamera::Live();
    if (!live)
        return;
    if (followed != live)
        SwitchTo(*live);

    elapsed += dt;
    CameraView view = live->View();
    if (IsBlending()) {
        if (leaving)
            from = leaving->View();
        view = Mix(from, view, Eased(blend.ease, elapsed / blend.seconds));
    }
    camera.GetEntity().SetPosition(view.position);
    camera.GetEntity().SetRotation(view.rotation);
    camera.fov = view.fov;
}

void CameraBrain::SwitchTo(VirtualCamera& next)
{
    // A blend that is cut short goes on from where it had got to.
    from = {camera.GetEntity().Position(), camera.GetEntity().Rotation(), camera.fov};
    leaving = IsBlending() ? nullptr : followed;
    blend = followed ? defaultBlend : CameraBlend::Cut();
    elapsed = 0;
    followed = &next;
}

} // namespace Vantor::Engine
