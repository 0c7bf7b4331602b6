/*
 * Turns a ground plan into a Detour navigation mesh and tells whether a point lies on it.
 * Rasterize lays out a flat grid and takes away the obstacles and a margin, BuildPolygons traces
 * what is left, and Load hands the polygons to the mesh, on which the query is then opened. Build
 * steps that report failure go through Require, so a failed one ends in a DataError.
 */
#include "engine/navigation/WalkableArea.h"

#include "engine/core/Errors.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantor::Engine {
namespace {

constexpr float CellSize = 0.1f;
/// In cells. The ground is level and open to the sky, so any small values do.
constexpr int HeadRoom = 3;
constexpr int StepHeight = 1;
constexpr float MaxEdgeError = 1.3f;
// A search that runs out of nodes returns a partial path, which Route::Plan handles by moving its
// goal.
constexpr int MaxSearchNodes = 256;

void Require(bool holds)
{
    if (!holds)
        throw DataError("ground plan: expected some ground to walk on");
}

// Recast's objects must go back through its own free functions, so each pointer carries the one
// that fits.
template <class T>
auto Owned(T* object, void (*free)(T*))
{
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

std::array<float, 3> Corner(Vec2 point, float height)
{
    return {point.x, height, point.y};
}

/// The plan as a grid of cells, each of which can be stood on or not.
auto Rasterize(rcContext& context, const GroundPlan& plan)
{
    const Rect& ground = plan.ground;
    const auto low = Corner(ground.min, 0);
    const auto high = Corner(ground.max, 1);
    int width = 0;
    int depth = 0;
    // Rounds to whole cells: 10 units make 100 cells, while a side under half a cell makes none
    // and is refused below.
    rcCalcGridSize(low.data(), high.data(), CellSize, &width, &depth);

    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(width > 0 && depth > 0 &&
            rcCreateHeightfield(&context, *solid, width, depth, low.data(), high.data(), CellSize, CellSize));
    // Each column gets a slab one cell thick, which makes level ground without any triangles.
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x)
            Require(rcAddSpan(&context, *solid, x, z, 0, 1, RC_WALKABLE_AREA, StepHeight));
    }

    auto cells = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HeadRoom, StepHeight, *solid, *cells));
    for (const Rect& obstacle : plan.obstacles) {
        // Drawn in a little, so that one whose side lies on a cell's edge does not take the cell beyond.
        const Vec2 inset(CellSize / 4);
        // With the grid starting at 0, an obstacle from 1 to 2 is marked from 1.025 to 1.975,
        // which is cells 10 to 19. Ending at 2 it would also take cell 20.
        rcMarkBoxArea(&context, Corner(obstacle.min + inset, -1).data(), Corner(obstacle.max - inset, 1).data(),
                      RC_NULL_AREA, *cells);
    }
    // Has to follow the obstacles, since it eats into the ground from their sides as well as from
    // the outer edge. Rounding matters because 0.2 / 0.1 in floats may fall just short of 2 cells.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(plan.clearance / CellSize)), *cells));
    return cells;
}

auto BuildPolygons(rcContext& context, rcCompactHeightfield& cells)
{
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    // The zeros keep even the smallest regions and leave long edges unsplit. The polygon count
    // catches a plan whose obstacles and clearance have used up all the ground.
    Require(rcBuildRegionsMonotone(&context, cells, 0, 0, 0) &&
            rcBuildContours(&context, cells, MaxEdgeError, 0, *contours) &&
            rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0);
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with some
    // flag set, so no query would find them.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

void Load(dtNavMesh& mesh, const rcPolyMesh& polygons)
{
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    // Recast counts these in cells, Detour wants them in units.
    params.walkableHeight = HeadRoom * CellSize;
    params.walkableClimb = StepHeight * CellSize;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);

    unsigned char* data = nullptr;
    int dataSize = 0;
    // With this flag the mesh owns the data and frees it, so nothing here may.
    Require(dtCreateNavMeshData(&params, &data, &dataSize) &&
            dtStatusSucceed(mesh.init(data, dataSize, DT_TILE_FREE_DATA)));
}

} // namespace

WalkableArea::WalkableArea(const GroundPlan& plan)
    : mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>())
{
    rcContext context(false);
    const auto cells = Rasterize(context, plan);
    // Counted after the erosion: an open ground of 10 by 10 with a clearance of 0.2 keeps 96 by 96
    // cells, or 92.16 square units.
    size = static_cast<float>(std::count(cells->areas, cells->areas + cells->spanCount, RC_WALKABLE_AREA)) * CellSize *
           CellSize;
    // Load's parameters point into the polygon mesh, which as a temporary lives until the call is
    // over.
    Load(*mesh, *BuildPolygons(context, *cells));
    Require(dtStatusSucceed(query->init(mesh.get(), MaxSearchNodes)));
}

// Defined here because the header only declares the Detour types that the pointers delete.
WalkableArea::~WalkableArea() = default;

bool WalkableArea::Contains(Vec2 point) const
{
    // A point is on the mesh when the nearest point of the mesh is the point itself, give or take
    // rounding. One unit of height is ample for a mesh that lies a cell above zero.
    constexpr std::array Extents{CellSize, 1.0f, CellSize};
    dtPolyRef polygon = 0;
    std::array<float, 3> nearest{};
    query->findNearestPoly(Corner(point, 0).data(), Extents.data(), filter.get(), &polygon, nearest.data());
    return polygon != 0 && glm::distance(Vec2(nearest[0], nearest[2]), point) < 1e-4f;
}

} // namespace Vantor::Engine
