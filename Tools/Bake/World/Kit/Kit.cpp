/*
 * Turns one placed piece of a layout into scenery. The kind is looked up by name, the foot is
 * found, and the kind's builder then fills a site set up there. A piece sees only the floors laid
 * so far, so whatever others stand on must be placed first.
 */
#include "Tools/Bake/World/Kit/Kit.h"

#include "Tools/Bake/World/Kit/Site.h"

#include <algorithm>
#include <stdexcept>

namespace Bake::Kit {
namespace {

const Kind& KindNamed(const std::string& name) {
    static const std::array families{TownBuildings(), CountryBuildings(), Towers(),    Structures(), Markings(),
                                     Vehicles(),      Freight(),          Furniture(), Nature()};
    for (const std::vector<Kind>& family : families)
        if (const auto found = std::ranges::find(family, name, &Kind::name); found != family.end())
            return *found;
    throw std::runtime_error("the kit has no " + name);
}

float HeightAt(Vec2 point, const std::vector<Floor>& floors) {
    // An empty optional compares below any number, so the first floor found counts even if it lies
    // under 0.
    std::optional<float> highest;
    for (const Floor& floor : floors)
        if (!floor.isMarking && floor.height > highest && Contains(floor.outline, point))
            highest = floor.height;
    return highest.value_or(0);
}

} // namespace

void Place(const Piece& piece, const Layout& layout, Scenery& scenery) {
    const Kind& kind = KindNamed(piece.kind);
    const Vec3 foot(piece.at.x, piece.height ? *piece.height : HeightAt(piece.at, scenery.floors), piece.at.y);
    Site site(kind, piece, layout, scenery);
    site.mesh.Move(foot).Turn(Vec3(0, piece.turn, 0)).Scale(Vec3(piece.scale));
    kind.build(site);
    scenery.parts.push_back({foot, std::move(site.mesh.Triangles())});
}

} // namespace Bake::Kit
