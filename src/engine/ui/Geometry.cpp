/*
 * Inverts affine maps and bounds mapped rectangles, treating near-zero determinants as flat.
 */
#include "engine/ui/Geometry.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace Vantor::Engine {

bool Affine::IsFlat() const
{
    return std::abs(glm::determinant(linear)) < 1e-8f;
}

Vec2 Affine::Undo(Vec2 point) const
{
    return IsFlat() ? Vec2(0) : glm::inverse(linear) * (point - shift);
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Absolute columns sum to the enclosing size: 4 by 2, turned 90 degrees, gives 2 by 4.
    return CentredRect(glm::abs(linear[0] * size.x) + glm::abs(linear[1] * size.y), (*this)(rect.Centre()));
}

} // namespace Vantor::Engine
