/*
 * Builds a new entity from a recipe, switching it off before the build callback adds anything to
 * it.
 */
#include "framework/pool/Prefab.h"

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace Vantor::Core::Runtime {

Entity& Prefab::Instantiate() const
{
    Entity& entity = Entity::Create(name);
    entity.SetActive(false);
    entity.KeepAcrossScenes();
    World::Current().BuildTogether([&] { build(entity); });
    return entity;
}

} // namespace Vantor::Core::Runtime
