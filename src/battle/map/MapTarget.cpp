/*
 * Bobs an entity up and down and deactivates it when an enemy's collider enters its trigger. The
 * start position is stored at creation, and each enable goes back there before it starts a new
 * tween, which disabling kills.
 */
#include "battle/map/MapTarget.h"

#include "battle/units/Combat.h"
#include "engine/scene/Entity.h"

namespace Pellmark {

namespace {

constexpr float BobTime = 1;
constexpr float BobHeights[] = {0.3f, 0.1f};

} // namespace

MapTarget::MapTarget(Entity& entity, float radius) : Component(entity)
{
    Collider& trigger = entity.Add<Collider>(ColliderSetup{.shape = Shape::Sphere(radius), .isTrigger = true});
    trigger.onTriggerEnter.Add(this, [this](const Collider& other) {
        if (other.tag == Side::Of(TeamType::Enemy).tag)
            SetActive(false);
    });
}

void MapTarget::OnCreate()
{
    originPos = GetEntity().Position();
}

void MapTarget::OnEnable()
{
    Entity& entity = GetEntity();
    entity.SetPosition(originPos);
    Sequence bobbing(entity);
    // The heights are absolute, so only x and z come from the start position. One round takes two
    // seconds.
    for (const float height : BobHeights)
        bobbing.Append(Tweens::MoveTo(entity, {originPos.x, height, originPos.z}, BobTime).SetEase(Ease::InOutSine));
    tween = bobbing.SetLoops(Forever);
}

} // namespace Pellmark
