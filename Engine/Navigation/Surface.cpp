/*
 * Answers where an agent can stand and what it can reach. A single Detour tile gives the polygons
 * and their links, while the solids give exact ground height and free room. The constructor labels
 * connected polygons as islands, and Nearest uses those labels to confine a search to places that
 * can be walked to.
 */
#include "Engine/Navigation/Surface.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kMostSearchNodes = 2048;
const Vec3 kStandingReach{1, 1.5f, 1};
const Vec3 kEverywhere{1000};
/// The least that an agent keeps from a wall where it leaves the polygons to reach its destination.
constexpr float kTightRadius = 0.2f;

struct PolygonList final : dtPolyQuery {
    std::vector<dtPolyRef> polygons;

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* found, int count) override {
        polygons.insert(polygons.end(), found, found + count);
    }
};

} // namespace

Surface::Surface(unsigned char* tile, int tileSize, std::vector<Shape> solids) : m_solids(std::move(solids)) {
    // DT_TILE_FREE_DATA makes the mesh the owner of the tile once it is added, so the caller must
    // not free it afterwards.
    if (dtStatusFailed(m_mesh.init(tile, tileSize, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(m_query.init(&m_mesh, kMostSearchNodes)))
        throw std::runtime_error("cannot set up the walkable surface");
    FindIslands();
}

void Surface::FindIslands() {
    const dtMeshTile& tile = *m_mesh.getTileAt(0, 0, 0);
    m_islands.assign(std::size_t(tile.header->polyCount), kAnyIsland);
    // Each unlabelled polygon floods its number to all it links to. If 0 and 1 are linked and 2
    // stands alone, the labels are 0, 0 and 2.
    for (unsigned seed = 0; seed < m_islands.size(); ++seed) {
        for (std::vector<unsigned> open{seed}; !open.empty();) {
            const unsigned polygon = open.back();
            open.pop_back();
            // Several neighbours can push the same polygon; without this check, linked polygons
            // would push each other for ever.
            if (m_islands[polygon] != kAnyIsland)
                continue;
            m_islands[polygon] = int(seed);
            for (unsigned link = tile.polys[polygon].firstLink; link != DT_NULL_LINK; link = tile.links[link].next)
                open.push_back(m_mesh.decodePolyIdPoly(tile.links[link].ref));
        }
    }
}

std::optional<Surface::Spot> Surface::Nearest(Vec3 point, Vec3 reach, int island) const {
    PolygonList nearby;
    m_query.queryPolygons(&point.x, &reach.x, &m_filter, &nearby);
    std::optional<Spot> nearest;
    for (const dtPolyRef polygon : nearby.polygons) {
        if (island != kAnyIsland && m_islands[m_mesh.decodePolyIdPoly(polygon)] != island)
            continue;
        Spot spot{polygon};
        m_query.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
        const Vec3 gap = glm::abs(spot.point - point);
        // The query goes by bounding boxes, so a polygon's closest point may still be out of
        // reach. The comparison holds only if the gap fits on all three axes.
        if (gap == glm::min(gap, reach) && (!nearest || glm::length(gap) < glm::distance(nearest->point, point)))
            nearest = spot;
    }
    return nearest;
}

std::optional<Surface::Spot> Surface::Locate(Vec3 point) const {
    return Nearest(point, kStandingReach, kAnyIsland);
}

Surface::Spot Surface::NearestReachable(const Spot& start, Vec3 point) const {
    const int island = m_islands[m_mesh.decodePolyIdPoly(start.polygon)];
    const auto close = Nearest(point, kStandingReach, island);
    // The wide search runs only if nothing is close by, and the start itself is the last resort,
    // so there is a spot to return in either case.
    return close ? *close : Nearest(point, kEverywhere, island).value_or(start);
}

std::optional<float> Surface::GroundHeight(Vec3 point) const {
    constexpr float kReach = kClimb + 0.1f;
    // For a point at height 2 the ray runs from 2.5 down to 1.5, a step either way and a little
    // over.
    const Ray down{point + kUp * kReach, -kUp};
    const Bounds column{point - kUp * kReach, down.origin};
    std::optional<float> height;
    // Solids may overlap or stack, so the highest entry wins: a slab topped at 0.1 hides a floor
    // at 0.
    for (const Shape& solid : m_solids)
        if (solid.Touches(column))
            if (const auto entry = solid.Cast(down, 2 * kReach);
                entry && (!height || down.At(entry->distance).y > *height))
                height = down.At(entry->distance).y;
    return height;
}

bool Surface::HasRoomAt(Vec3 point) const {
    // The centre is 0.6 m up and the radius 0.2 m, so the test reaches down to 0.4 m and a step
    // low enough to climb does not block.
    const Vec3 knee = point + kUp * (kClimb + kTightRadius);
    return GroundHeight(point) &&
           std::ranges::none_of(m_solids, [&](const Shape& solid) { return solid.IsNear(knee, kTightRadius); });
}

} // namespace Engine
