/*
 * Finds a path over the navigation mesh and keeps an agent on it, or goes straight when there is
 * no area. Plan fills a Detour corridor with the path's polygons, NextCorner reads the next bend
 * from it, and Move shifts its near end by each step. Both depend on what the last Plan has set.
 */
#include "engine/navigation/Route.h"

#include "engine/navigation/WalkableArea.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <array>

namespace Vantor::Engine {
namespace {

constexpr int MaxPolygons = 48;
constexpr float SearchDistance = 100;

using Point = std::array<float, 3>;

Point ToPoint(Vec2 point)
{
    return {point.x, 0, point.y};
}

Vec2 ToVec2(const float* point)
{
    return {point[0], point[2]};
}

/// A point of the mesh and the polygon it lies in.
struct Place {
    dtPolyRef polygon = 0;
    Point point{};
};

// When nothing lies within reach the polygon stays 0, with which findPath yields no polygons and
// Plan gives up.
Place Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec2 point)
{
    constexpr Point Extents{SearchDistance, 1, SearchDistance};
    Place place;
    query.findNearestPoly(ToPoint(point).data(), Extents.data(), &filter, &place.polygon, place.point.data());
    return place;
}

} // namespace

Route::Route() : corridor(std::make_unique<dtPathCorridor>())
{
    corridor->init(MaxPolygons);
}

Route::~Route() = default;

void Route::Plan(const WalkableArea* newArea, Vec2 from, Vec2 to)
{
    area = newArea;
    end = to;
    isUnderWay = true;
    if (!area)
        return;

    const dtNavMeshQuery& query = *area->query;
    const Place start = Nearest(query, *area->filter, from);
    Place goal = Nearest(query, *area->filter, to);
    // One less than the corridor holds, because setCorridor demands a path shorter than its
    // capacity.
    std::array<dtPolyRef, MaxPolygons - 1> polygons{};
    int count = 0;
    query.findPath(start.polygon, goal.polygon, start.point.data(), goal.point.data(), area->filter.get(),
                   polygons.data(), &count, static_cast<int>(polygons.size()));
    if (count == 0) {
        isUnderWay = false;
        return;
    }
    // The path stops short when the goal cannot be reached or lies too many polygons away. The
    // goal then moves to the point of the last polygon that is closest to the one asked for.
    if (const dtPolyRef last = polygons[static_cast<std::size_t>(count - 1)]; last != goal.polygon)
        query.closestPointOnPoly(last, ToPoint(to).data(), goal.point.data(), nullptr);

    // Reset sets the corridor's position, which setCorridor leaves alone, so both are needed.
    corridor->reset(start.polygon, start.point.data());
    corridor->setCorridor(goal.point.data(), polygons.data(), count);
    end = ToVec2(goal.point.data());
    outside = from - ToVec2(start.point.data());
}

Vec2 Route::NextCorner()
{
    // A polygon is convex, so within a single one the straight line to the end is free.
    if (!area || corridor->getPathCount() == 1)
        return end;
    // Detour's list begins with the corridor's own position, which findCorners prunes, so asking
    // for a single corner would yield none.
    constexpr int MaxCorners = 3;
    std::array<float, std::size_t{3} * MaxCorners> corners{};
    std::array<unsigned char, MaxCorners> flags{};
    std::array<dtPolyRef, MaxCorners> polygons{};
    const int count = corridor->findCorners(corners.data(), flags.data(), polygons.data(), MaxCorners,
                                            area->query.get(), area->filter.get());
    return count > 0 ? ToVec2(corners.data()) : end;
}

Vec2 Route::Move(Vec2 from, Vec2 step, float stride)
{
    if (!area)
        return from + step;
    // Outside the mesh the step is ignored: at distance 1 and stride 0.2 the offset shrinks to
    // 0.8. A distance of zero takes the other branch, which avoids dividing by it.
    if (const float distance = glm::length(outside); distance > stride) {
        outside *= 1 - stride / distance;
    } else {
        outside = Vec2(0);
        corridor->movePosition(ToPoint(ToVec2(corridor->getPos()) + step).data(), area->query.get(),
                               area->filter.get());
    }
    return ToVec2(corridor->getPos()) + outside;
}

} // namespace Vantor::Engine
