/*
 * Lays a flat navigation mesh of one square polygon and runs Detour's crowd on it, with two blocks
 * of agents crossing through each other. The constructor builds the mesh, sets the crowd up on it
 * and calls Reset, which clears the slots and fills them again; Step then moves everything on by a
 * fixed sixtieth of a second.
 */
#include "bench/BareCrowd.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <array>
#include <stdexcept>

namespace Pellmark::Bench {

namespace {

constexpr float Half = 60;
constexpr float CellSize = 0.5f;
constexpr float Radius = 0.45f;
constexpr float Spacing = 1.1f;
constexpr int PerRow = 25;
/// Between the blocks at the start: close, so that nearly all the time measured is spent passing.
constexpr float Gap = 4;
constexpr float StepSeconds = 1.0f / 60;

/// One square polygon, which is all an open field needs.
dtNavMesh* BuildSquare()
{
    // Vertices are given in cells from bmin, not in world units: 2 * 60 / 0.5 = 240 cells to a
    // side.
    const auto corner = static_cast<unsigned short>(2 * Half / CellSize);
    const std::array<unsigned short, 12> vertices{0, 0, 0, 0, 0, corner, corner, 0, corner, corner, 0, 0};
    constexpr unsigned short None = 0xffff;
    // Four corners, then what lies across each edge; 0xffff marks an edge without a neighbour.
    const std::array<unsigned short, 8> polygon{0, 1, 2, 3, None, None, None, None};
    // Must not be zero, as Detour's default filter passes only polygons with a flag it includes.
    const unsigned short flags = 1;
    const unsigned char area = 0;

    dtNavMeshCreateParams params{};
    params.verts = vertices.data();
    params.vertCount = 4;
    params.polys = polygon.data();
    params.polyFlags = &flags;
    params.polyAreas = &area;
    params.polyCount = 1;
    params.nvp = 4;
    params.bmin[0] = -Half;
    params.bmin[2] = -Half;
    params.bmax[0] = Half;
    params.bmax[1] = 1;
    params.bmax[2] = Half;
    params.walkableHeight = 2;
    params.walkableRadius = Radius;
    params.walkableClimb = 0.5f;
    params.cs = CellSize;
    params.ch = 0.2f;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        throw std::runtime_error("no navigation mesh for the square");
    dtNavMesh* mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA makes the mesh the owner of the buffer, to free along with itself.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA)))
        throw std::runtime_error("the square's navigation mesh does not load");
    return mesh;
}

/// Where agent `index` of a block starts, the first block to the south.
std::array<float, 3> StartOf(int index, int agents)
{
    // Of 1000 agents, number 525 is 25 in the north block: row 1, column 0, so x = -12.5 * 1.1 =
    // -13.75 and z = 2 + 1.1 = 3.1.
    const bool isNorth = index >= agents / 2;
    const int inBlock = isNorth ? index - agents / 2 : index;
    const int row = inBlock / PerRow;
    const int column = inBlock % PerRow;
    const float side = isNorth ? 1.0f : -1.0f;
    return {(static_cast<float>(column) - PerRow / 2.0f) * Spacing, 0,
            side * (Gap / 2 + static_cast<float>(row) * Spacing)};
}

} // namespace

// The mesh is declared before the crowd that walks on it, so it is made first and freed last.
BareCrowd::BareCrowd(int agents)
    : agents(agents), mesh(BuildSquare(), dtFreeNavMesh), crowd(dtAllocCrowd(), dtFreeCrowd)
{
    if (!crowd->init(agents, Radius, mesh.get()))
        throw std::runtime_error("the crowd cannot be set up");
    Reset();
}

BareCrowd::~BareCrowd() = default;

void BareCrowd::Reset()
{
    // The count is of slots, not of agents in use, so each is tested; on the constructor's call
    // none is active.
    for (int i = 0; i < crowd->getAgentCount(); ++i) {
        if (crowd->getAgent(i)->active)
            crowd->removeAgent(i);
    }

    dtCrowdAgentParams params{};
    params.radius = Radius;
    params.height = 1.8f;
    params.maxAcceleration = 8;
    params.maxSpeed = 3;
    params.collisionQueryRange = Radius * 12;
    params.pathOptimizationRange = Radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0; // every slot starts at the crowd's default settings

    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    const dtQueryFilter* filter = crowd->getFilter(0);
    const std::array<float, 3> extents{2, 2, 2};
    for (int i = 0; i < agents; ++i) {
        std::array<float, 3> start = StartOf(i, agents);
        std::array<float, 3> goal = start;
        // The blocks mirror each other about z = 0: agent 0 walks from z = -2 to z = 2 in its own
        // column.
        goal[2] = -goal[2];
        const int id = crowd->addAgent(start.data(), &params);
        dtPolyRef goalPoly = 0;
        std::array<float, 3> nearest{};
        query->findNearestPoly(goal.data(), extents.data(), filter, &goalPoly, nearest.data());
        crowd->requestMoveTarget(id, goalPoly, nearest.data());
    }
}

void BareCrowd::Step()
{
    crowd->update(StepSeconds, nullptr);
}

} // namespace Pellmark::Bench
