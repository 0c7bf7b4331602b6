#pragma once

#include "engine/core/Math.h"

#include <glm/mat2x2.hpp>

namespace Vantor::Engine {

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    /// How far the centre moves when a rectangle is inset.
    Vec2 Shift() const { return Vec2(left - right, bottom - top) * 0.5f; }
};

/// A linear map of the plane followed by a shift.
struct Affine {
    glm::mat2 linear{1};
    Vec2 shift{0};

    Vec2 operator()(Vec2 point) const { return linear * point + shift; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.shift)}; }

    /// True when it squeezes the plane to a line or a point.
    bool IsFlat() const;
    /// The point that maps to `point`; the origin when the map is flat.
    Vec2 Undo(Vec2 point) const;
    Rect Bounds(const Rect& rect) const;
};

inline Rect CentredRect(Vec2 size, Vec2 centre = Vec2(0))
{
    return {centre - size * 0.5f, centre + size * 0.5f};
}

inline Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

} // namespace Vantor::Engine
