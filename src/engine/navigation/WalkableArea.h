#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Vantor::Engine {

/// Level ground with things standing on it. A rectangle's x and y are the world's x and z.
struct GroundPlan {
    Rect ground;
    std::vector<Rect> obstacles;
    /// How far the middle of an agent keeps from edges and obstacles.
    float clearance = 0.2f;
};

/// The navigation mesh of a ground plan.
class WalkableArea {
public:
    /// A plan with nowhere to stand is a DataError.
    explicit WalkableArea(const GroundPlan& plan);
    ~WalkableArea();

    /// In square units.
    float Size() const { return size; }
    bool Contains(Vec2 point) const;

private:
    friend class Route;

    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    float size;
};

} // namespace Vantor::Engine
