#pragma once

// Private to this folder.

#include "Engine/Physics/Shape.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Where an agent's centre may be, as Detour's polygons, and the solids they were made from.
class Surface {
public:
    /// The highest step that an agent takes.
    static constexpr float kClimb = 0.4f;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    /// Null when nothing in the region can be walked on.
    static std::shared_ptr<Surface> Build(std::vector<Shape> solids, const Bounds& region);

    /// Takes over a tile made by dtCreateNavMeshData.
    Surface(unsigned char* tile, int tileSize, std::vector<Shape> solids);

    /// The spot that an agent at this point stands on or beside.
    std::optional<Spot> Locate(Vec3 point) const;
    /// The spot nearest to `point` among those that can be walked to from `start`.
    Spot NearestReachable(const Spot& start, Vec3 point) const;
    /// The exact height of the ground within a step of `point`; the polygons only come near it.
    std::optional<float> GroundHeight(Vec3 point) const;
    /// Whether there is ground under the point and room for a body above it.
    bool HasRoomAt(Vec3 point) const;

    dtNavMeshQuery& Query() { return m_query; }
    const dtQueryFilter& Filter() const { return m_filter; }

private:
    static constexpr int kAnyIsland = -1;

    void FindIslands();
    std::optional<Spot> Nearest(Vec3 point, Vec3 reach, int island) const;

    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    std::vector<Shape> m_solids;
    /// For each polygon, a number that it shares with all that are connected to it.
    std::vector<int> m_islands;
};

} // namespace Engine
