/*
 * Keeps Physics informed about a collider: enabling adds it, disabling removes it, and a new shape
 * or layer has its grid entry renewed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace Vantor::Engine {

Collider::Collider(Entity& entity, const ColliderSetup& setup)
    : Component(entity), tag(setup.tag), shape(setup.shape), layer(setup.layer), isTrigger(setup.isTrigger)
{
}

Shape Collider::WorldShape() const
{
    // A mirrored entity has a negative scale, which must not yield a negative size. Spheres cannot
    // stretch, so a scale of (1, -3, 2) triples the radius.
    const Vec3 scale = glm::abs(GetEntity().Scale());
    return {GetEntity().ToWorld(shape.centre), shape.halfSize * scale,
            shape.radius * std::max({scale.x, scale.y, scale.z})};
}

void Collider::SetShape(const Shape& newShape)
{
    shape = newShape;
    World::Use<Physics>().Refresh(*this);
}

void Collider::SetLayer(int newLayer)
{
    layer = newLayer;
    World::Use<Physics>().Refresh(*this);
}

void Collider::OnEnable()
{
    World::Use<Physics>().Add(*this);
}

void Collider::OnDisable()
{
    World::Use<Physics>().Remove(*this);
}

} // namespace Vantor::Engine
