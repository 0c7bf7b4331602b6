/*
 * Keeps the entity tree, its transforms and its activity. The world owns the entities; parent and
 * children are plain pointers between them. Only local transforms are stored, and world values are
 * worked out on demand by climbing to the root. Activity in the tree is cached instead, so
 * SetActive and SetParent must push changes down through RefreshActivity. Destruction is queued
 * with the world, which later calls RunDestroyHooks, Unlink and ExpireSubtree in that order.
 */
#include "engine/scene/Entity.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace Vantor::Engine {

Entity& Entity::Create(std::string name)
{
    return World::Current().Adopt(std::make_unique<Entity>(Key{}, std::move(name)));
}

Entity& Entity::CreateChild(std::string childName)
{
    Entity& child = Create(std::move(childName));
    child.SetParent(this);
    return child;
}

Entity::~Entity()
{
    // Later components may hold references to earlier ones.
    while (!components.empty())
        components.pop_back();
}

void Entity::Destroy()
{
    World::Current().QueueDestruction(*this);
}

void Entity::KeepAcrossScenes()
{
    // Unloading looks at the scene number of roots alone, so the request climbs to the root.
    if (parent)
        parent->KeepAcrossScenes();
    else
        scene = 0;
}

void Entity::Attach(std::unique_ptr<Component> component)
{
    components.push_back(std::move(component));
    World::Current().Introduce(*components.back());
}

void Entity::SetActive(bool isActive)
{
    active = isActive;
    RefreshActivity();
}

void Entity::RefreshActivity()
{
    const bool shouldBeActive = active && (!parent || parent->activeInTree);
    if (activeInTree == shouldBeActive)
        return;
    activeInTree = shouldBeActive;

    // Children first, so that a hook finds everything below it already switched. Hooks may add to both lists.
    for (std::size_t i = 0; i < children.size();) {
        Entity* const child = children[i];
        child->RefreshActivity();
        // A hook may have moved this child elsewhere. If A leaves A, B, C during its own refresh,
        // B now sits at index 0 and must be visited before moving on.
        if (i < children.size() && children[i] == child)
            ++i;
    }
    for (std::size_t i = 0; i < components.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Routines end before the hooks run, and even on a component that was disabled and so gets
        // no OnDisable.
        if (!activeInTree)
            components[i]->StopAllRoutines();
        components[i]->RefreshRunning();
        if (!activeInTree)
            Guarded([&] { components[i]->OnDeactivate(); });
    }
}

void Entity::Unlink()
{
    if (parent)
        std::erase(parent->children, this);
    parent = nullptr;
}

void Entity::SetParent(Entity* newParent)
{
    // A child's own number may be out of date, so it takes a current one on becoming a root. A
    // root that is given null again keeps its number, 0 included.
    if (parent && !newParent)
        scene = World::Current().SceneOfNewRoots();
    Unlink();
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    RefreshActivity();
}

void Entity::SetParentInPlace(Entity* newParent)
{
    // Both are read before the move, while they still follow from the old parent. Scale is not
    // carried over.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    SetParent(newParent);
    SetPosition(position);
    SetRotation(rotation);
}

void Entity::SetSiblingIndex(std::size_t index)
{
    if (!parent)
        return;
    std::vector<Entity*>& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this entity: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Entity* Entity::FindDescendant(std::string_view descendantName) const
{
    for (Entity* child : children) {
        if (child->name == descendantName)
            return child;
        if (Entity* found = child->FindDescendant(descendantName))
            return found;
    }
    return nullptr;
}

void Entity::SetRotation(Quat rotation)
{
    localRotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
}

void Entity::SetForward(Vec3 direction)
{
    if (Normalized(direction) != Vec3(0))
        SetRotation(Facing(direction));
}

Vec3 Entity::ToWorld(Vec3 localPoint) const
{
    // Scale, then rotation, then translation: with scale 2, no rotation and position (10, 0, 0),
    // the point (1, 0, 0) lands on (12, 0, 0). ToLocal undoes these steps in reverse.
    const Vec3 inParent = localPosition + localRotation * (localScale * localPoint);
    return parent ? parent->ToWorld(inParent) : inParent;
}

Vec3 Entity::ToLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    // An axis scaled to 0 has no inverse, so it yields 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

Mat4 Entity::WorldMatrix() const
{
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    return parent ? parent->WorldMatrix() * local : local;
}

void Entity::RunDestroyHooks()
{
    SetActive(false);
    for (Entity* child : std::vector(children))
        child->RunDestroyHooks();
    for (std::size_t i = 0; i < components.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Clearing the flag makes the hook run once even if the entity is queued twice, and keeps
        // RefreshRunning from enabling the component again. Components that were never created get
        // no destroy hook.
        if (std::exchange(components[i]->created, false))
            Guarded([&] { components[i]->OnDestroy(); });
    }
}

void Entity::ExpireSubtree()
{
    for (Entity* child : children)
        child->ExpireSubtree();
    for (const auto& component : components)
        component->Expire();
    Expire();
}

} // namespace Vantor::Engine
