/*
 * Keeps the list of enabled cameras and turns a camera's settings into matrices and rays.
 * Disabling a camera erases it wherever it stands in the list, so Main falls back to the one
 * enabled before it. Projection and RayThroughViewport both build on HalfExtent, which keeps rays
 * in line with the picture.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <cmath>
#include <vector>

namespace Vantor::Engine {
namespace {

/// In the order they were enabled.
struct RunningCameras : std::vector<Camera*> {};

} // namespace

std::optional<Vec3> Ray::AtHeight(float height) const
{
    // A level ray divides by zero, and the infinity or NaN is turned away below; a negative
    // distance lies behind the origin. From a height of 10 with direction.y at -0.5, the ground at
    // 0 is met after 20.
    const float distance = (height - origin.y) / direction.y;
    if (!std::isfinite(distance) || distance < 0)
        return std::nullopt;
    return origin + direction * distance;
}

Camera* Camera::Main()
{
    const RunningCameras& cameras = World::Use<RunningCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable()
{
    World::Use<RunningCameras>().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(World::Use<RunningCameras>(), this);
}

Vec2 Camera::HalfExtent(float aspect) const
{
    // The angle spans the width, so the aspect changes only the height: a fov of 90 gives a half
    // width of 1, and an aspect of 0.5 then a half height of 2.
    const float halfWidth = std::tan(glm::radians(fov) / 2);
    return {halfWidth, halfWidth / aspect};
}

Mat4 Camera::View() const
{
    const Entity& eye = GetEntity();
    return glm::lookAt(eye.Position(), eye.Position() + eye.Forward(), eye.Rotation() * Axis::Up);
}

Mat4 Camera::Projection() const
{
    return Projection(World::Use<Screen>().Aspect());
}

Mat4 Camera::Projection(float aspect) const
{
    // The frustum is given by its sides at the near plane, hence the scaling from a distance of
    // one.
    const Vec2 half = HalfExtent(aspect) * nearPlane;
    return glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // A point level with the eye has no place on the screen; the centre is returned with distance
    // 0 instead of dividing by zero.
    if (clip.w == 0)
        return {0.5f, 0.5f, 0};
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

Ray Camera::RayThroughViewport(Vec2 point) const
{
    const Vec2 offset = (point * 2.0f - 1.0f) * HalfExtent(World::Use<Screen>().Aspect());
    // Looking along +Z in a right-handed world puts +X on the left.
    return {GetEntity().Position(), GetEntity().Rotation() * glm::normalize(Vec3(-offset.x, offset.y, 1))};
}

Ray Camera::RayThroughPixel(Vec2 pixel) const
{
    const Screen& screen = World::Use<Screen>();
    return RayThroughViewport(pixel / Vec2(screen.width, screen.height));
}

} // namespace Vantor::Engine
