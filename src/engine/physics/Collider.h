#pragma once

#include "engine/core/NameId.h"
#include "engine/core/Signal.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

#include <array>
#include <cstdint>

namespace Vantor::Engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

struct ColliderSetup {
    /// In the entity's space. It follows the entity's position and scale, but a box stays square to the world's axes.
    Shape shape;
    int layer = 0;
    NameId tag;
    /// A trigger reports what it touches, and is itself found by no query and no other trigger.
    bool isTrigger = false;
};

/// A volume that overlap queries and triggers find while it is running.
///
///     entity.Add<Collider>(ColliderSetup{.shape = Shape::Box(size, centre), .layer = 8, .tag = "Enemy"});
class Collider : public Component {
public:
    Collider(Entity& entity, const ColliderSetup& setup);

    const Shape& LocalShape() const { return shape; }
    Shape WorldShape() const;
    void SetShape(const Shape& newShape);

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// Says what this is the body of, under each type it will be asked for: `SetOwner<Soldier, IAttackable>(*this)`.
    /// The owner must live as long as the collider.
    template <class... Roles, class T>
    void SetOwner(T& owner)
    {
        roles = {Role{&RoleKey<Roles>, static_cast<Roles*>(&owner)}...};
    }

    /// The owner, or null when it was not set under that type.
    template <class T>
    T* Owner() const
    {
        for (const Role& role : roles) {
            if (role.key == &RoleKey<T>)
                return static_cast<T*>(role.object);
        }
        return nullptr;
    }

    NameId tag;
    /// The layers that a trigger reports.
    LayerMask contactMask = AllLayers;
    /// Fires for each collider that a trigger has begun to touch anywhere on its way since the last step, in the order
    /// it met them, for as long as both are running. To move a trigger without sweeping, disable it meanwhile.
    Signal<Collider&> onTriggerEnter;

private:
    friend class Physics;
    friend class Roster<Collider>;

    struct Role {
        const void* key = nullptr;
        void* object = nullptr;
    };

    template <class T>
    static inline char RoleKey = 0;

    void OnEnable() override;
    void OnDisable() override;

    Shape shape;
    int layer;
    const bool isTrigger;
    std::array<Role, 3> roles;

    // Kept by Physics.

    /// New each time it is enabled, so that a pooled object is not taken for its former self; 0 while disabled.
    std::uint64_t serial = 0;
    /// The pointer to this collider in its layer's grid; null for a newcomer.
    Collider** gridSlot = nullptr;
    std::optional<Vec3> lastCentre;
    /// The trigger's run in the list of the last step's touches.
    std::size_t firstTouch = 0;
    std::size_t touchCount = 0;
    std::size_t rosterIndex = 0;
};

} // namespace Vantor::Engine
