#include "engine/ui/Shine.h"

#include "engine/scene/World.h"
#include "engine/ui/draw/Painter.h"

#include <cmath>

namespace Vantor::Engine {

void Shine::Play()
{
    startTime = World::Time().now;
}

void Shine::Draw(Painter& painter, const Sprite& sprite, const Rect& rect) const
{
    if (!startTime || !IsEnabled())
        return;
    const double elapsed = World::Time().now - *startTime;
    const auto progress = static_cast<float>((loops ? std::fmod(elapsed, duration + loopDelay) : elapsed) / duration);
    if (progress >= 1)
        return;

    // Nested bands add up to a soft edge.
    constexpr int Bands = 4;
    const Vec2 direction{std::cos(glm::radians(rotation)), -std::sin(glm::radians(rotation))};
    const float halfWidth = std::min(rect.Size().x, rect.Size().y) * 0.3f;
    const float reach = glm::dot(glm::abs(direction), rect.Size()) / 2 + halfWidth;
    const Vec2 centre = rect.Centre() + direction * Lerp(-reach, reach, progress);
    for (int band = 1; band <= Bands; ++band) {
        const Vec2 half = direction * halfWidth * (static_cast<float>(band) / Bands);
        painter.DrawGlint(sprite, rect, centre - half, centre + half, brightness * 1.4f / Bands);
    }
}

} // namespace Vantor::Engine
