#pragma once

#include "engine/core/Math.h"

#include <glm/common.hpp>

#include <optional>

namespace Vantor::Engine {

/// All points within `radius` of an axis-aligned box: that covers boxes, spheres and upright capsules alike.
struct Shape {
    Vec3 centre{0};
    Vec3 halfSize{0};
    float radius = 0;

    static Shape Box(Vec3 size, Vec3 centre = Vec3(0)) { return {centre, size * 0.5f, 0}; }
    static Shape Sphere(float radius, Vec3 centre = Vec3(0)) { return {centre, Vec3(0), radius}; }

    Vec3 Size() const { return (halfSize + radius) * 2.0f; }
    /// How far it extends from its centre along either axis of the ground.
    float Reach() const { return glm::max(halfSize.x, halfSize.z) + radius; }

    /// The shortest way from the other's inner box to this one's.
    Vec3 OffsetFrom(const Shape& other) const
    {
        const Vec3 between = centre - other.centre;
        const Vec3 extent = halfSize + other.halfSize;
        return between - glm::clamp(between, -extent, extent);
    }

    /// The gap between the two; zero or less when they touch.
    float DistanceTo(const Shape& other) const { return glm::length(OffsetFrom(other)) - radius - other.radius; }

    /// The fraction of `motion` after which this shape first touches the other, if it does.
    std::optional<float> Sweep(Vec3 motion, const Shape& other) const;
};

} // namespace Vantor::Engine
