/*
 * Builds rotations from angles and directions, treating near-zero directions as no rotation.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace Vantor::Engine {

Quat Yaw(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), Axis::Up);
}

Quat Facing(Vec3 direction)
{
    if (Normalized(direction) == Vec3(0))
        return NoRotation;
    const float yaw = std::atan2(direction.x, direction.z);
    // A positive turn about +X tips +Z downwards, hence the minus: direction (0, 1, 1) gives a
    // pitch of -45 degrees.
    const float pitch = std::atan2(-direction.y, glm::length(Flattened(direction)));
    return glm::angleAxis(yaw, Axis::Up) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

Quat RotationBetween(Vec3 from, Vec3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3(0) || to == Vec3(0) ? NoRotation : Quat(from, to);
}

} // namespace Vantor::Engine
