#pragma once

#include "engine/core/Math.h"

#include <memory>

class dtPathCorridor;

namespace Vantor::Engine {

class WalkableArea;

/// One agent's way across the walkable area. Without an area it is a straight line.
class Route {
public:
    Route();
    ~Route();

    /// The area must outlive the route, or its next Plan or Clear.
    void Plan(const WalkableArea* newArea, Vec2 from, Vec2 to);
    void Clear() { isUnderWay = false; }
    bool IsUnderWay() const { return isUnderWay; }

    /// The reachable point that is nearest to the one asked for.
    Vec2 End() const { return end; }
    /// What to head for now.
    Vec2 NextCorner();

    /// Moves along, sliding on walls, and returns the new position. Someone who set out from outside the area comes
    /// nearer to it by `stride`.
    Vec2 Move(Vec2 from, Vec2 step, float stride);

private:
    const WalkableArea* area = nullptr;
    std::unique_ptr<dtPathCorridor> corridor;
    Vec2 end{0};
    /// From the corridor's position to the agent's.
    Vec2 outside{0};
    bool isUnderWay = false;
};

} // namespace Vantor::Engine
