#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Vantor::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The world is right-handed. Models stand on +Y and face +Z.
namespace Axis {
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const
    {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
};

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Part of the short way from one rotation to another: a little uneven in pace, and much cheaper than a true arc.
inline Quat Blend(Quat from, Quat to, float t)
{
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

/// The vector at length one; zero stays zero.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vector(0);
}

/// The vector's shadow on the ground plane.
inline Vec3 Flattened(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

/// A point's x and z.
inline Vec2 OnGround(Vec3 point)
{
    return {point.x, point.z};
}

/// A turn about the vertical.
Quat Yaw(float degrees);

/// The upright rotation that turns +Z into `direction`; none for a zero direction.
Quat Facing(Vec3 direction);

/// The shortest rotation that turns one direction into another; none when either is zero.
Quat RotationBetween(Vec3 from, Vec3 to);

} // namespace Vantor::Engine
