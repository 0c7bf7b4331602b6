#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Vantor::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InBounce(float t)
{
    // Four arcs of one parabola, each a quarter as high as the next.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.25f);
    return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "In" curve of each family, in the order of the enumeration; its "Out" and "InOut" are mirror images.
constexpr std::array<float (*)(float), 7> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    InBounce,
};

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return t;

    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Vantor::Engine
