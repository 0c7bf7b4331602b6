#include "engine/camera/VirtualCamera.h"

#include "engine/assets/Json.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

#include <cmath>
#include <vector>

namespace Vantor::Engine {
namespace {

/// In the order they were enabled.
struct RunningVirtualCameras : std::vector<VirtualCamera*> {};

/// How far noise turns the view at a gain of one, as a share of the field of view, so that it looks alike in any lens.
constexpr float NoiseShare = 0.006f;

/// Two waves that never fall into step: between -1 and 1, and a few swings for each unit of time.
float Wobble(double time, double axis)
{
    return static_cast<float>(0.6 * std::sin(time * (13 + 2.3 * axis) + axis) +
                              0.4 * std::sin(time * (23.7 - 3.1 * axis)));
}

} // namespace

CameraView CameraView::FromJson(const Json& json)
{
    const auto position = json["position"].Get<Vec3>();
    return {position, Facing(json["target"].Get<Vec3>() - position), json["fov"].GetInRange(1.0f, 170.0f)};
}

VirtualCamera::VirtualCamera(Entity& entity, const CameraView& view) : Component(entity)
{
    SetView(view);
}

VirtualCamera* VirtualCamera::Live()
{
    const RunningVirtualCameras& cameras = World::Use<RunningVirtualCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

void VirtualCamera::SetView(const CameraView& view)
{
    GetEntity().SetPosition(view.position);
    GetEntity().SetRotation(view.rotation);
    fov = view.fov;
}

CameraView VirtualCamera::View() const
{
    const double time = World::Time().now * noise.frequencyGain;
    const float angle = glm::radians(fov) * NoiseShare * noise.amplitudeGain;
    const Quat shake(Vec3(Wobble(time, 0), Wobble(time, 1), Wobble(time, 2)) * angle);
    return {GetEntity().Position(), GetEntity().Rotation() * shake, fov};
}

void VirtualCamera::OnEnable()
{
    World::Use<RunningVirtualCameras>().push_back(this);
}

void VirtualCamera::OnDisable()
{
    std::erase(World::Use<RunningVirtualCameras>(), this);
}

} // namespace Vantor::Engine
