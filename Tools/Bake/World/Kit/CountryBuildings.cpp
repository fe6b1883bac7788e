/*
 * Builds the country houses out of the shared Site helpers: a warehouse, a barn, a cottage and a
 * saloon. The first three begin with Gabled, which raises walls, gables and roof from a half
 * profile, while the saloon has plain walls and a false front. Details are then drawn wall by wall
 * through OnWalls, where x runs along the wall, y goes up and z stands out from it. Small steps in
 * z order the layers, so that a door covers the boards behind it. CountryBuildings lists the
 * functions with their colours and sizes.
 */
#include "Tools/Bake/World/Kit/Site.h"

namespace Bake::Kit {
namespace {

/// Walls with a gable at the front and back. `profile` is half of the gable, from eaves to ridge, as shares of the half
/// width and as heights above the eaves. The accent is the roof.
void Gabled(Site& site, const std::vector<Vec2>& profile) {
    // The profile needs at least two points, since the overhang below takes its direction from the
    // first two.
    const Vec3 size = site.size;
    site.Wall({}, size, site.color);
    std::vector<Vec2> gable;
    for (const Vec2& point : profile)
        gable.emplace_back(point.x * size.x / 2, size.y + point.y);
    // Mirrors the half profile, starting after the ridge so that this point is not doubled. The
    // warehouse, 18 wide and 7 high, gets (9, 7), (0, 10.06) and (-9, 7).
    for (std::size_t i = profile.size() - 1; i-- > 0;)
        gable.emplace_back(-gable[i].x, gable[i].y);

    // The quarter turn sets the extrusions, size.z long, along the depth of the building.
    const auto scope = site.mesh.Push({}, {0, 90, 0});
    site.Colliding([&] { site.mesh.Colored(site.color).Extrude(gable, size.z); });
    // Lengthens the slope by 0.7 past the eaves. This has to wait until the gable walls are
    // extruded, or they would stick out too.
    gable.front() += glm::normalize(gable[0] - gable[1]) * 0.7f;
    gable.back() = {-gable.front().x, gable.front().y};
    std::vector<Vec2> roof = gable;
    // Going back along the same line, 0.3 higher, closes the outline into a roof of even height.
    for (auto point = gable.rbegin(); point != gable.rend(); ++point)
        roof.push_back(*point + Vec2(0, 0.3f));
    site.mesh.Colored(site.accent).Extrude(roof, size.z + 1);
}

// Upright strips that stand for the joints between planks.
void Boards(Site& site, float width, float height, float pitch) {
    for (const float x : Bays(width, pitch))
        site.Panel({x, height / 2, 0.015f}, {0.1f, height}, Darker(site.color, 0.16f));
}

/// A lean-to roof on posts along a wall.
void Porch(Site& site, float width, Color roof, Color posts) {
    site.Shadowed([&] {
        const auto scope = site.mesh.Push({0, 3.05f, 1.2f}, {12, 0, 0});
        site.Slab({}, {width, 0.16f, 2.5f}, roof);
    });
    // The posts leave the middle third of the wall open for the door. At z 2.2 the tilt has
    // lowered the roof from 3.05 to about 2.84, so posts of 2.9 end inside the slab.
    for (const float x : {-0.47f, -0.17f, 0.17f, 0.47f})
        site.Beam({x * width, 0, 2.2f}, {x * width, 2.9f, 2.2f}, 0.16f, posts);
}

void Warehouse(Site& site) {
    const Vec3 size = site.size;
    Gabled(site, {{1, 0}, {0, size.x * 0.17f}});
    site.OnWalls(size, "fblr", [&](float width) {
        Boards(site, width, size.y, 1.5f);
        site.Panel({0, 0.5f, 0.03f}, {width, 1}, Darker(site.color, 0.35f));
    });
    site.OnWalls(size, "fb", [&](float width) {
        // Each bay is a stack: yellow frame, steel door 0.3 lower, then dark slats across it. The
        // slat heights are spread around 0, hence the 2 added to reach the middle of the door.
        for (const float x : Bays(width * 0.86f, 7)) {
            site.Panel({x, 2.15f, 0.05f}, {4.8f, 4.3f}, kYellow);
            site.Panel({x, 2, 0.08f}, {4.2f, 4}, Darker(kSteel, 0.3f), kSteel);
            for (const float y : Bays(4, 0.8f))
                site.Panel({x, 2 + y, 0.11f}, {4.2f, 0.07f}, Darker(kSteel, 0.45f));
        }
        site.Lettering({0, size.y - 0.6f, 0.06f}, {width * 0.6f, 1.7f}, site.text, kWhite);
    });
    site.OnWalls(size, "lr", [&](float width) {
        for (const float x : Bays(width, 4.5f))
            site.Window({x, size.y - 2, 0}, {2.8f, 1.3f});
    });
}

void BarnDoor(Site& site, Vec3 foot, Vec2 extent) {
    const Vec3 middle = foot + kUp * (extent.y / 2);
    // The larger panel behind shows as a white rim, 0.2 wide on each side.
    site.Panel(middle + kForward * 0.04f, extent + 0.4f, kWhite);
    site.Panel(middle + kForward * 0.07f, extent, Darker(site.color));
    // The two signs give the two diagonals, which cross in the middle of the door.
    for (const float side : kBothSides) {
        const Vec3 corner(side * extent.x / 2, extent.y / 2, 0);
        site.Beam(middle - corner + kForward * 0.05f, middle + corner + kForward * 0.05f, 0.18f, kWhite);
    }
}

void Barn(Site& site) {
    const Vec3 size = site.size;
    // The extra point at 0.6 breaks the slope. For a width of 12 the roof climbs steeply by 3.6,
    // then more gently to 5.28 above the eaves.
    Gabled(site, {{1, 0}, {0.6f, size.x * 0.3f}, {0, size.x * 0.44f}});
    site.OnWalls(size, "fblr", [&](float width) {
        Boards(site, width, size.y, 1.1f);
        for (const float side : kBothSides)
            site.Panel({side * (width / 2 - 0.18f), size.y / 2, 0.03f}, {0.36f, size.y}, kWhite);
    });
    site.OnWalls(size, "fb", [&](float width) {
        site.Panel({0, size.y, 0.04f}, {width, 0.3f}, kWhite);
        // Doors 2.2 wide at 1.3 from the middle leave a gap of 0.4, just filled by their two rims.
        for (const float side : kBothSides)
            BarnDoor(site, {side * 1.3f, 0, 0}, {2.2f, size.y * 0.72f});
        // The small door sits above the eaves, in the gable.
        BarnDoor(site, {0, size.y + 1, 0}, {1.7f, 1.8f});
    });
    site.OnWalls(size, "lr", [&](float width) {
        for (const float x : Bays(width, 4))
            site.Window({x, size.y * 0.55f, 0}, {1.2f, 1.2f});
    });
}

/// With a text it is a station or an inn.
void Cottage(Site& site) {
    const Vec3 size = site.size;
    Gabled(site, {{1, 0}, {0, size.x * 0.4f}});
    // The chimney starts at the eaves and outgrows the ridge: 0.45 of the width against 0.4, so
    // 4.05 against 3.6 for a width of 9.
    site.Block({size.x * 0.22f, size.y, -size.z * 0.2f}, {0.9f, size.x * 0.45f, 0.9f}, Color::Hex(0xA9553F));
    site.OnWalls(size, "fblr", [&](float width) {
        site.Panel({0, 0.3f, 0.015f}, {width, 0.6f}, Darker(kStone));
        // One row of windows per storey, as long as it fits under the eaves. A height of 5.8 gives
        // rows at 1.7 and 4.6.
        for (float y = 1.7f; y + 0.9f < size.y; y += 2.9f) {
            for (const float x : Bays(width, 3.2f)) {
                site.Panel({x, y, 0.015f}, {2, 1.3f}, Color::Hex(0x3E7A66));
                site.Window({x, y, 0}, {0.9f, 1.2f});
            }
        }
    });
    site.OnWalls(size, "f", [&](float width) {
        site.Panel({0, 1.25f, 0.09f}, {2.1f, 2.5f}, kWhite);
        site.Panel({0, 1.1f, 0.12f}, {1.2f, 2.2f}, kDarkWood);
        Porch(site, width, site.accent, kWhite);
        // Without a sign, a window fills its place in the gable.
        if (site.text.empty())
            site.Window({0, size.y + 1.1f, 0}, {0.9f, 0.9f});
        site.Lettering({0, size.y + 0.7f, 0.05f}, {width * 0.55f, 0.9f}, site.text, kIron);
    });
}

/// A plank store behind a tall false front.
void Saloon(Site& site) {
    const Vec3 size = site.size;
    site.Wall({}, size, site.color);
    // The back wall is left plain.
    site.OnWalls(size, "flr", [&](float width) {
        for (const float y : Bays(size.y, 0.7f))
            site.Panel({0, size.y / 2 + y, 0.015f}, {width, 0.06f}, Darker(site.color));
        for (float y = 1.7f; y + 1 < size.y; y += 3)
            for (const float side : kBothSides)
                site.Window({side * width * 0.29f, y, 0}, {1.3f, 1.3f});
    });
    site.OnWalls(size, "f", [&](float width) {
        // The false front rises in two steps of 1, the upper one narrower. Being 0.3 deep and set
        // back by 0.15, both stay flush with the wall below.
        site.Wall({0, size.y, -0.15f}, {width, 1, 0.3f}, site.color);
        site.Block({0, size.y + 1, -0.15f}, {width * 0.66f, 1, 0.3f}, site.color);
        site.Slab({0, size.y + 2, -0.1f}, {width * 0.72f, 0.2f, 0.6f}, kWhite);
        site.Panel({0, size.y + 0.9f, 0.04f}, {width * 0.6f, 1.3f}, kWhite);
        site.Lettering({0, size.y + 0.9f, 0.08f}, {width * 0.55f, 0.9f}, site.text, Darker(site.accent));
        site.Panel({0, 1.2f, 0.04f}, {1.5f, 2.4f}, kTyre);
        site.Panel({0, 1.15f, 0.07f}, {1.4f, 1.1f}, site.accent);
        Porch(site, width, site.accent, kDarkWood);
    });
}

} // namespace

std::vector<Kind> CountryBuildings() {
    // Name, function, wall colour, accent and size. The functions read the size from the site and
    // scale most of their details by it.
    return {{"warehouse", Warehouse, 0x4E8FA8, 0xC9D2DA, {18, 7, 24}},
            {"barn", Barn, 0xC93F32, 0x5C6273, {12, 5, 16}},
            {"cottage", Cottage, 0xF6E7C4, 0xB5543C, {9, 5.8f, 10}},
            {"saloon", Saloon, 0xB98552, 0xA8402F, {9, 4, 9}}};
}

} // namespace Bake::Kit
