/*
 * Compares one rectangle with the watched zones on each late update and signals only where the
 * answer differs from the stored one.
 */
#include "engine/physics/RectTrigger.h"

#include <utility>

namespace Vantor::Engine {

void RectTrigger::OnLateUpdate(float /*dt*/)
{
    std::erase_if(zones, [](const Zone& zone) { return !zone.entity; });
    const Rect own = area();
    for (std::size_t i = 0; i < zones.size(); ++i) { // NOLINT(modernize-loop-convert): a listener may add a zone
        Zone& zone = zones[i];
        const bool isOverlapped = zone.entity->IsActiveInTree() && own.Overlaps(zone.area());
        // The new state is stored before the listeners run, and `zone` is not used after them,
        // since a Watch call from one may move the vector's elements.
        if (std::exchange(zone.isOverlapped, isOverlapped) != isOverlapped)
            (isOverlapped ? onEnter : onExit)(*zone.entity);
    }
}

} // namespace Vantor::Engine
