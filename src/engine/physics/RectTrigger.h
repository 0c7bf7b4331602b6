#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Entity.h"

#include <functional>
#include <vector>

namespace Vantor::Engine {

/// Tells when a flat piece, such as a meter's arrow, begins and ceases to overlap the zones it watches. It looks after
/// the step's updates, so what it reports is what is drawn.
class RectTrigger : public Component {
public:
    /// Gives a rectangle as it is now. A trigger and its zones must use one space.
    using Area = std::function<Rect()>;

    RectTrigger(Entity& entity, Area area) : Component(entity), area(std::move(area)) {}

    /// An inactive zone is overlapped by nothing. A destroyed one is forgotten.
    void Watch(Entity& zone, Area zoneArea) { zones.push_back({&zone, std::move(zoneArea)}); }

    Signal<Entity&> onEnter;
    Signal<Entity&> onExit;

private:
    struct Zone {
        Handle<Entity> entity;
        Area area;
        bool isOverlapped = false;
    };

    void OnLateUpdate(float dt) override;

    Area area;
    std::vector<Zone> zones;
};

} // namespace Vantor::Engine
