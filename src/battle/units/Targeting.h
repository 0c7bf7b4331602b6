#pragma once

#include "battle/units/Combat.h"

#include <span>

namespace Vantor::Engine {
class Animator;
}

/// What units and turrets do alike.
namespace Pellmark {

class Soldier;

/// The nearest fighting unit of that side among as many colliders in view as the buffer holds, or null.
Soldier* FindNearestSoldier(Vec3 from, float viewRange, Side side, std::span<Collider*> buffer);
/// The nearest fighting unit of those, however far, or null.
Soldier* FindNearestSoldier(Vec3 from, std::span<Soldier* const> soldiers);

/// Turns the entity towards the point without tilting it.
void TurnTowards(Entity& entity, Vec3 point);

/// In seconds at speed one.
float AttackClipLength(const Animator& animator);

} // namespace Pellmark
