/*
 * Finds the nearest fighting soldier and holds small helpers for turning and attack timing. Both
 * public searches feed the same loop: one with colliders from a physics query, the other with a
 * ready list of soldiers.
 */
#include "battle/units/Targeting.h"

#include "battle/units/Soldier.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

#include <limits>

namespace Pellmark {

namespace {

/// The nearest of the candidates that `soldierOf` accepts.
template <class Candidates, class SoldierOf>
Soldier* FindNearest(Vec3 from, const Candidates& candidates, SoldierOf soldierOf)
{
    Soldier* nearest = nullptr;
    // Starting at infinity lets the first accepted soldier win at any distance. Without one the
    // result stays null.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& candidate : candidates) {
        Soldier* const soldier = soldierOf(candidate);
        if (!soldier || !soldier->IsInBattle)
            continue;
        // The strict comparison keeps the earlier of two equally near soldiers.
        if (const float distance = glm::distance(from, soldier->Position()); distance < nearestDistance) {
            nearest = soldier;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

Soldier* FindNearestSoldier(Vec3 from, float viewRange, Side side, std::span<Collider*> buffer)
{
    return FindNearest(from, World::Use<Physics>().OverlapSphere(from, viewRange, side.Mask(), buffer),
                       [&](const Collider* collider) {
                           // The mask narrows the query, but a collider still counts only if it
                           // belongs to a soldier and carries the side's tag. Others become null
                           // and are skipped by the loop.
                           Soldier* const soldier = collider->Owner<Soldier>();
                           return soldier && collider->tag == side.tag ? soldier : nullptr;
                       });
}

Soldier* FindNearestSoldier(Vec3 from, std::span<Soldier* const> soldiers)
{
    return FindNearest(from, soldiers, [](Soldier* soldier) { return soldier; });
}

void TurnTowards(Entity& entity, Vec3 point)
{
    entity.SetForward(Flattened(point - entity.Position()));
}

float AttackClipLength(const Animator& animator)
{
    // A model without an "Atk" clip counts as having one of a second.
    return animator.ClipLength("Atk").value_or(1);
}

} // namespace Pellmark
