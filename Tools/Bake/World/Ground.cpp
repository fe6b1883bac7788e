/*
 * Lays a grid over the terraces and makes ground from each cell that a terrace covers. Cuts finds
 * the grid lines, and AddCell adds the cell's floor, its collision and the walls down to lower
 * neighbours. The floors are only recorded here: AddDaylight later turns them into lit parts, so
 * it has to run after AddGround.
 */
#include "Tools/Bake/World/Scenery.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Bake {
namespace {

/// Cells are cut down to this, which gives the ground corners enough to be mottled.
constexpr float kLongestCell = 18;

/// Where the grid is cut along one axis. Every cut runs right across, so that cells meet without cracks.
std::vector<float> Cuts(const Layout& layout, int axis) {
    const float low = layout.bounds.min[axis], high = layout.bounds.max[axis];
    // The set sorts the edges and drops duplicates, which would otherwise make cells of no width.
    std::set<float> edges{low, high};
    for (const Terrace& terrace : layout.ground)
        edges.insert({terrace.area.min[axis], terrace.area.max[axis]});

    std::vector<float> cuts{*edges.begin()};
    edges.erase(edges.begin());
    for (const float edge : edges) {
        const float from = cuts.back();
        // Only stretches inside the bounds are divided. One of 100 gives ceil(5.56) = 6 cells of
        // 16.7 each. Both bounds are edges themselves, so no stretch lies partly inside.
        const int cells = from >= low && edge <= high ? int(std::ceil((edge - from) / kLongestCell)) : 1;
        for (int cell = 1; cell < cells; ++cell)
            cuts.push_back(Lerp(from, edge, float(cell) / float(cells)));
        cuts.push_back(edge);
    }
    return cuts;
}

const Terrace* TerraceAt(const Layout& layout, Vec2 point) {
    // Searched from the back, so a later terrace overrides the earlier ones it overlaps.
    const auto found = std::find_if(layout.ground.rbegin(), layout.ground.rend(),
                                    [&](const Terrace& terrace) { return terrace.area.Contains(point); });
    return found == layout.ground.rend() ? nullptr : &*found;
}

void AddCell(const Layout& layout, const Area& cell, Scenery& scenery) {
    const Vec2 middle = (cell.min + cell.max) / 2.0f;
    // The middle can speak for the whole cell, because the grid is cut at every terrace edge and
    // none runs through a cell.
    const Terrace* terrace = TerraceAt(layout, middle);
    if (!terrace)
        return;
    const Outline outline{cell.min, {cell.max.x, cell.min.y}, cell.max, {cell.min.x, cell.max.y}};
    scenery.floors.push_back({outline, terrace->height, terrace->color});

    const bool collides = layout.bounds.Contains(middle);
    const auto top = [&](Vec2 point) { return Vec3(point.x, terrace->height, point.y); };
    // Taken in reverse, the outline winds so that the quad faces up, as AddLevelFace does for the
    // drawn floor.
    if (collides)
        scenery.collision.Quad(top(outline[3]), top(outline[2]), top(outline[1]), top(outline[0]));

    MeshBuilder walls;
    walls.Colored(terrace->edge);
    for (std::size_t side = 0; side < outline.size(); ++side) {
        const Vec2& from = outline[side];
        const Vec2& to = outline[(side + 1) % outline.size()];
        const Vec2 edgeMiddle = (from + to) / 2.0f;
        // Looks 0.01 past the edge to find what lies beyond it.
        const Terrace* neighbour = TerraceAt(layout, edgeMiddle + glm::normalize(edgeMiddle - middle) * 0.01f);
        // Only the higher cell of a pair builds the wall, so a step is never built twice. Where
        // the ground ends there is no wall at all.
        if (!neighbour || neighbour->height >= terrace->height)
            continue;
        const Vec3 drop = kUp * (terrace->height - neighbour->height);
        const std::vector<Vec3> wall{top(from), top(to), top(to) - drop, top(from) - drop};
        walls.Polygon(wall);
        if (collides)
            scenery.collision.Polygon(wall);
    }
    // The foot is the middle of the cell, which puts the walls in the same chunk as their floor.
    if (!walls.Triangles().empty())
        scenery.parts.push_back({top(middle), walls.Triangles()});
}

} // namespace

void AddGround(const Layout& layout, Scenery& scenery) {
    const std::vector<float> xs = Cuts(layout, 0), zs = Cuts(layout, 1);
    for (std::size_t x = 1; x < xs.size(); ++x)
        for (std::size_t z = 1; z < zs.size(); ++z)
            AddCell(layout, {{xs[x - 1], zs[z - 1]}, {xs[x], zs[z]}}, scenery);
}

} // namespace Bake
