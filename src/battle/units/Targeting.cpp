#include "battle/units/Targeting.h"

#include "battle/units/Soldier.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

#include <limits>

namespace Pellmark {

Soldier* FindNearestSoldier(Vec3 from, float viewRange, Side side, std::span<Collider*> buffer)
{
    Soldier* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Collider* collider : World::Use<Physics>().OverlapSphere(from, viewRange, side.Mask(), buffer)) {
        Soldier* const soldier = collider->Owner<Soldier>();
        if (!soldier || collider->tag != side.tag || !soldier->IsInBattle)
            continue;
        if (const float distance = glm::distance(from, soldier->Position()); distance < nearestDistance) {
            nearest = soldier;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void TurnTowards(Entity& entity, Vec3 point)
{
    entity.SetForward(Flattened(point - entity.Position()));
}

float AttackClipLength(const Animator& animator)
{
    return animator.ClipLength("Atk").value_or(1);
}

} // namespace Pellmark
