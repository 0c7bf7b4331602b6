/*
 * Finds the colliders that overlap a shape and tells triggers what they have begun to touch.
 * Solids are sorted into one grid per layer in each step; those added or refreshed since then wait
 * among the newcomers, which queries check one by one. A solid that merely moves is found at its
 * old place until the next sort. Grid entries and colliders point at each other, so a collider
 * that leaves must clear its entry.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Vantor::Engine {
namespace {

constexpr std::size_t ScratchCapacity = 4096;
constexpr float FirstSearchRadius = 1;
constexpr float SearchGrowth = 1.6f;

} // namespace

Physics::Physics() : System(Phase::Contacts)
{
    touches.reserve(ScratchCapacity);
    lastTouches.reserve(ScratchCapacity);
    matches.reserve(ScratchCapacity);
    contacts.reserve(ScratchCapacity);
}

void Physics::Add(Collider& collider)
{
    collider.serial = ++lastSerial;
    if (collider.isTrigger) {
        // A trigger that is enabled again neither sweeps in from where it was nor remembers what
        // it touched there.
        collider.lastCentre.reset();
        collider.touchCount = 0;
        triggers.Add(collider);
    } else {
        solids.Add(collider);
        newcomers.push_back(&collider);
    }
}

void Physics::Remove(Collider& collider)
{
    collider.serial = 0;
    (collider.isTrigger ? triggers : solids).Remove(collider);
    // The entry is emptied rather than taken out, which leaves the grid's order and the other
    // slots intact. A collider without a slot can only be among the newcomers.
    if (collider.gridSlot)
        *std::exchange(collider.gridSlot, nullptr) = nullptr;
    else
        std::erase(newcomers, &collider);
}

void Physics::Refresh(Collider& collider)
{
    // Without a slot there is nothing to renew: newcomers have their shape and layer read afresh
    // by each query, and triggers are in no grid.
    if (collider.gridSlot) {
        *std::exchange(collider.gridSlot, nullptr) = nullptr;
        newcomers.push_back(&collider);
    }
}

template <class Visit>
void Physics::ForEachNear(const Shape& shape, LayerMask mask, Visit visit) const
{
    // Visits the set bits from the lowest up and clears each in turn, so 0b1010 gives layers 1 and
    // 3.
    for (LayerMask layers = mask & layersWithGrid; layers != 0; layers &= layers - 1) {
        const auto& grid = *gridOfLayer[static_cast<std::size_t>(std::countr_zero(layers))];
        grid.ForEachNear(OnGround(shape.centre), shape.Reach(), [&](const Entry& entry) {
            if (entry.collider)
                visit(*entry.collider, entry.shape);
        });
    }
    for (Collider* collider : newcomers) {
        if (mask & MaskOf(collider->layer))
            visit(*collider, collider->WorldShape());
    }
}

std::span<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask, std::span<Collider*> buffer)
{
    return Overlap(Shape::Sphere(radius, centre), mask, buffer);
}

std::span<Collider*> Physics::OverlapCapsule(Vec3 point, float below, float above, float radius, LayerMask mask,
                                             std::span<Collider*> buffer)
{
    // With below 1 and above 3 the middle lies 1 over the point and the half length is 2, which
    // spans -1 to 3.
    return Overlap({point + Axis::Up * ((above - below) / 2), Axis::Up * ((above + below) / 2), radius}, mask, buffer);
}

std::span<Collider*> Physics::Overlap(const Shape& shape, LayerMask mask, std::span<Collider*> buffer)
{
    // The search widens until the buffer is full, so a long view into a thick crowd costs no more than a short one.
    Shape searched = shape;
    for (float radius = FirstSearchRadius;; radius *= SearchGrowth) {
        // For a radius of 2 the rounds use 1, 1.6 and 2. Each finds the earlier matches again, so
        // the list starts empty.
        searched.radius = std::min(radius, shape.radius);
        matches.clear();
        ForEachNear(searched, mask, [&](Collider& collider, const Shape& other) {
            if (const float distance = searched.DistanceTo(other); distance <= 0)
                matches.push_back({distance, &collider});
        });
        if (matches.size() >= buffer.size() || !(radius < shape.radius))
            break;
    }

    if (matches.size() > buffer.size()) {
        // Keeps the nearest ones that fit, in no particular order.
        std::ranges::nth_element(matches, matches.begin() + std::ssize(buffer), {}, &Match::distance);
        matches.resize(buffer.size());
    }
    std::ranges::transform(matches, buffer.begin(), &Match::collider);
    return buffer.first(matches.size());
}

void Physics::Step(float /*dt*/)
{
    SortIntoGrids();
    // Last step's touches must survive while the new list is filled, as each trigger compares the
    // two.
    lastTouches.swap(touches);
    touches.clear();
    triggers.ForEach([this](Collider& trigger) {
        FindContacts(trigger);
        // Follows at once because the next trigger reuses the contacts list.
        ReportContacts(trigger);
    });
}

void Physics::SortIntoGrids()
{
    newcomers.clear();
    for (const auto& grid : gridOfLayer) {
        if (grid)
            grid->Clear();
    }
    solids.ForEach([this](Collider& collider) {
        // A layer outside the array throws here.
        auto& grid = gridOfLayer.at(static_cast<std::size_t>(collider.layer));
        if (!grid) {
            grid = std::make_unique<SpatialGrid<Entry>>();
            layersWithGrid |= MaskOf(collider.layer);
        }
        grid->Add({collider.WorldShape(), &collider});
    });
    for (const auto& grid : gridOfLayer) {
        if (!grid)
            continue;
        // Sorting moves the entries, so the colliders can be given their addresses only
        // afterwards.
        grid->Sort();
        for (Entry& entry : grid->Items())
            entry.collider->gridSlot = &entry.collider;
    }
}

void Physics::FindContacts(Collider& trigger)
{
    const Shape end = trigger.WorldShape();
    Shape start = end;
    // Stores the new centre and takes the old one. A trigger just enabled has none, so its motion
    // is zero and only overlaps count.
    start.centre = std::exchange(trigger.lastCentre, end.centre).value_or(end.centre);
    const Vec3 motion = end.centre - start.centre;
    // A box around the whole way, for the rough search only: a motion of 4 along x shifts the
    // centre by 2 and adds 2 to the half size. Sweep then decides exactly.
    const Shape swept{start.centre + motion * 0.5f, end.halfSize + glm::abs(motion) * 0.5f, end.radius};
    const auto touchedBefore =
        std::span(lastTouches).subspan(trigger.touchCount ? trigger.firstTouch : 0, trigger.touchCount);

    contacts.clear();
    trigger.firstTouch = touches.size();
    ForEachNear(swept, trigger.contactMask, [&](Collider& other, const Shape& shape) {
        const std::optional<float> time = start.Sweep(motion, shape);
        if (!time)
            return;
        // Lasting touches are noted too, or they would be reported as new in the step after.
        touches.push_back(other.serial);
        if (std::ranges::find(touchedBefore, other.serial) == touchedBefore.end())
            contacts.push_back({*time, other.serial, &other});
    });
    trigger.touchCount = touches.size() - trigger.firstTouch;
}

void Physics::ReportContacts(Collider& trigger)
{
    // Ties go to the one enabled first, so the order does not hang on the grids.
    std::ranges::sort(contacts, {}, [](const Contact& contact) { return std::pair(contact.time, contact.serial); });
    const std::uint64_t serial = trigger.serial;
    for (const Contact& contact : contacts) {
        // Checked before each call, since a listener may disable either one. Enabled again, it has
        // another serial and the old contact no longer counts.
        if (trigger.serial == serial && contact.collider->serial == contact.serial)
            trigger.onTriggerEnter(*contact.collider);
    }
}

} // namespace Vantor::Engine
