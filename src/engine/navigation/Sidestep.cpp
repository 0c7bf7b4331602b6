#include "engine/navigation/Sidestep.h"

#include "engine/navigation/Avoidance.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {
namespace {

/// Below this share of its wished speed a walker counts as held up.
constexpr float HeldUpShare = 0.45f;
constexpr float MaxAngle = 1.8f;
// In radians a second.
constexpr float SwingOut = 2;
constexpr float SwingBack = 1.5f;

} // namespace

Vec2 Sidestep::Bend(Vec2 wish) const
{
    return wish * std::cos(angle) + Vec2(-wish.y, wish.x) * (side * std::sin(angle));
}

void Sidestep::Observe(Vec2 wish, const Steering& steering, float dt)
{
    const Vec2 planned = steering.velocity;
    if (!steering.isBarred || glm::length(planned) >= HeldUpShare * glm::length(wish)) {
        angle = std::max(angle - SwingBack * dt, 0.0f);
        return;
    }
    if (angle == 0)
        side = wish.x * planned.y - wish.y * planned.x < 0 ? -1 : 1;
    angle += SwingOut * dt;
    if (angle > MaxAngle) {
        side = -side;
        angle = MaxAngle / 2;
    }
}

} // namespace Vantor::Engine
