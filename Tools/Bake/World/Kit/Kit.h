#pragma once

#include "Tools/Bake/World/Scenery.h"

#include <string_view>

/// The things that a map's layout can place. Each is modelled round its foot, with its front towards +z.
namespace Bake::Kit {

class Site;

/// What a layout calls a thing, how it is built, and how it looks unless the layout says otherwise.
struct Kind {
    std::string_view name;
    void (*build)(Site&);
    std::uint32_t color = 0xFFFFFF;
    std::uint32_t accent = 0xFFFFFF;
    /// Only for the kinds that can be built to any size.
    Vec3 size;
};

std::vector<Kind> TownBuildings();
std::vector<Kind> CountryBuildings();
std::vector<Kind> Towers();
std::vector<Kind> Structures();
std::vector<Kind> Markings();
std::vector<Kind> Vehicles();
std::vector<Kind> Freight();
std::vector<Kind> Furniture();
std::vector<Kind> Nature();

/// Throws when the kit has no such kind.
void Place(const Piece& piece, const Layout& layout, Scenery& scenery);

} // namespace Bake::Kit
