#include "engine/physics/Shape.h"

namespace Vantor::Engine {

std::optional<float> Shape::Sweep(Vec3 motion, const Shape& other) const
{
    constexpr float Touching = 1e-4f;
    constexpr int MaxRounds = 12;

    // The gap is a convex function of time, so closing it at the present rate never oversteps the first touch.
    Shape moved = *this;
    float time = 0;
    for (int round = 0; round < MaxRounds; ++round) {
        const Vec3 offset = other.OffsetFrom(moved);
        const float distance = glm::length(offset);
        const float gap = distance - radius - other.radius;
        if (gap <= Touching)
            return time;
        const float closingRate = glm::dot(offset, motion) / distance;
        if (!(closingRate * (1 - time) >= gap))
            break;
        time += gap / closingRate;
        moved.centre = centre + motion * time;
    }
    return std::nullopt;
}

} // namespace Vantor::Engine
