#include "Engine/Navigation/Surface.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kAgentHeight = 1.7f;
constexpr float kAgentRadius = 0.35f;
/// The upward part of the normal of the steepest slope: 45 degrees.
constexpr float kLeastUpness = 0.7f;

constexpr float kFinestCell = 0.2f;
constexpr float kCellHeight = 0.1f;
/// A larger region gets coarser cells, which bounds the time that a level takes to load.
constexpr float kMostCells = 130000;
constexpr int kHeadroomCells = int(kAgentHeight / kCellHeight + 0.5f);
constexpr int kClimbCells = int(Surface::kClimb / kCellHeight + 0.5f);
/// The side of a step that lay right on the line between two cells could fall into the one that its top does not
/// reach, and become a wall.
constexpr float kWallInset = 0.002f;
/// How far a polygon's edge may stray from the cells, in cells.
constexpr float kEdgeError = 0.8f;
constexpr int kSmallestIslandCells = 4;
constexpr int kSmallestRegionCells = 400;
constexpr float kWidestPolygon = 5;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot build the walkable surface");
}

void Rasterize(rcContext& context, const Shape& solid, rcHeightfield& field) {
    const std::vector<Vec3> corners = solid.Triangles();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 normal = Normalized(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
        // ClearInsides sees to what lies under a simple solid, and the ground's underside is half of all the work.
        if (normal.y < -kLeastUpness && solid.kind != Shape::Kind::Mesh)
            continue;
        const bool isFloor = normal.y >= kLeastUpness;
        const Vec3 inset = isFloor ? Vec3(0) : normal * kWallInset;
        const Vec3 a = corners[i] - inset, b = corners[i + 1] - inset, c = corners[i + 2] - inset;
        Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1));
    }
}

/// Recast sees only skins, so the ground inside a building would count as a room.
void ClearInsides(const Shape& solid, rcCompactHeightfield& field) {
    if (solid.kind == Shape::Kind::Mesh)
        return;
    const Vec3 origin{field.bmin[0], field.bmin[1], field.bmin[2]};
    const Vec3 last{field.width - 1, 0, field.height - 1};
    const Vec3 low = glm::clamp((solid.bounds.min - origin) / field.cs, Vec3(0), last);
    const Vec3 high = glm::clamp((solid.bounds.max - origin) / field.cs, Vec3(0), last);
    for (int z = int(low.z); z <= int(high.z); ++z) {
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned span = cell.index; span < unsigned(cell.index + cell.count); ++span) {
                const Vec3 knee =
                    origin + Vec3((float(x) + 0.5f) * field.cs, float(field.spans[span].y) * field.ch + Surface::kClimb,
                                  (float(z) + 0.5f) * field.cs);
                if (knee.y < solid.bounds.max.y && (Coincide(solid.ClosestPoint(knee), knee) ||
                                                    solid.Cast({knee, kUp}, kAgentHeight - Surface::kClimb)))
                    field.areas[span] = RC_NULL_AREA;
            }
        }
    }
}

Owned<rcCompactHeightfield> FindFloors(rcContext& context, const std::vector<Shape>& solids, const Bounds& region) {
    const Vec3 size = region.Size();
    const float cell = std::max(kFinestCell, std::sqrt(size.x * size.z / kMostCells));
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, int(size.x / cell) + 1, int(size.z / cell) + 1, &region.min.x,
                              &region.max.x, cell, kCellHeight));
    for (const Shape& solid : solids)
        Rasterize(context, solid, *field);
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, *field);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *field);

    Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *floors));
    for (const Shape& solid : solids)
        ClearInsides(solid, *floors);
    Check(rcErodeWalkableArea(&context, std::max(1, int(std::lround(kAgentRadius / cell))), *floors));
    return floors;
}

/// The path search measures between the middles of polygons' edges, and goes far astray where those are long. No
/// polygon spans two kinds of area, so a chequerboard of kinds keeps them small.
void Chequer(rcCompactHeightfield& floors) {
    const int square = int(kWidestPolygon / floors.cs) + 1;
    for (int z = 0; z < floors.height; ++z) {
        for (int x = 0; x < floors.width; ++x) {
            const rcCompactCell& cell = floors.cells[x + z * floors.width];
            for (unsigned span = cell.index; span < unsigned(cell.index + cell.count); ++span)
                if (floors.areas[span] != RC_NULL_AREA)
                    floors.areas[span] = std::uint8_t(1 + (x / square + z / square) % 2);
        }
    }
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& floors) {
    Chequer(floors);
    Check(rcBuildRegionsMonotone(&context, floors, 0, kSmallestIslandCells, kSmallestRegionCells));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, floors, kEdgeError, 0, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (contours->nconts > 0)
        Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

} // namespace

std::shared_ptr<Surface> Surface::Build(std::vector<Shape> solids, const Bounds& region) {
    rcContext context(false);
    const Owned<rcPolyMesh> polygons = TracePolygons(context, *FindFloors(context, solids, region));
    if (polygons->npolys == 0)
        return nullptr;
    // Detour passes over a polygon without flags.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    tile.walkableHeight = kAgentHeight;
    tile.walkableRadius = kAgentRadius;
    tile.walkableClimb = kClimb;
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    tile.cs = polygons->cs;
    tile.ch = polygons->ch;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Check(dtCreateNavMeshData(&tile, &data, &dataSize));
    return std::make_shared<Surface>(data, dataSize, std::move(solids));
}

} // namespace Engine
