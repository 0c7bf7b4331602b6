#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/scene/World.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Vantor::Engine {

/// Overlap queries and trigger contacts: World::Use<Physics>().
///
/// Colliders are seen where they stood when the step began; one enabled since then is seen where it is now, and a
/// disabled one is gone at once.
class Physics : public System {
public:
    Physics();

    /// Fills `buffer` with the colliders that touch the sphere, in no particular order, and returns the filled part.
    /// When more touch than fit, it holds the nearest.
    std::span<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask, std::span<Collider*> buffer);

    /// The same for an upright capsule, whose axis runs from `below` under the point to `above` over it.
    std::span<Collider*> OverlapCapsule(Vec3 point, float below, float above, float radius, LayerMask mask,
                                        std::span<Collider*> buffer);

private:
    friend class Collider;

    struct Entry {
        Shape shape;
        Collider* collider = nullptr;

        Vec2 Centre() const { return OnGround(shape.centre); }
        float Reach() const { return shape.Reach(); }
    };

    struct Match {
        float distance;
        Collider* collider;
    };

    struct Contact {
        float time;
        std::uint64_t serial;
        Collider* collider;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Takes a collider that has changed out of the grid, to be looked at directly for the rest of the step.
    void Refresh(Collider& collider);

    void Step(float dt) override;
    void SortIntoGrids();
    void FindContacts(Collider& trigger);
    void ReportContacts(Collider& trigger);

    std::span<Collider*> Overlap(const Shape& shape, LayerMask mask, std::span<Collider*> buffer);

    template <class Visit>
    void ForEachNear(const Shape& shape, LayerMask mask, Visit visit) const;

    Roster<Collider> solids;
    Roster<Collider> triggers;
    std::array<std::unique_ptr<SpatialGrid<Entry>>, 32> gridOfLayer;
    LayerMask layersWithGrid = 0;
    std::vector<Collider*> newcomers;
    std::uint64_t lastSerial = 0;

    /// The serials of what the triggers touch, in this step and in the last.
    std::vector<std::uint64_t> touches;
    std::vector<std::uint64_t> lastTouches;

    // Scratch space, kept to spare allocations.
    std::vector<Match> matches;
    std::vector<Contact> contacts;
};

} // namespace Vantor::Engine
