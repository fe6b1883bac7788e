/*
 * Builds the plants, rocks and landforms of a map. Each builder draws its shape into the site's
 * mesh and settles for itself what throws a shadow and what stops feet and bullets, so a bush can
 * be walked through and a mesa cannot. The rough shapes come from one ring maker and are brought
 * to size by the mesh's transform. Chance comes from the piece's own stream, so adding or moving a
 * draw changes the ones after it.
 */
#include "Tools/Bake/World/Kit/Site.h"

#include <algorithm>

namespace Bake::Kit {
namespace {

/// Rings of (radius, height) whose points are pushed in and out at random, the same way all the way up.
std::vector<Ring> Crag(Site& site, const std::vector<Vec2>& profile, int sides, float roughness) {
    std::vector<float> bulges(std::size_t(sides), 0);
    // Drawn before the rings so that the levels share them. Roughness 0.25 gives factors from 0.75
    // to 1.25, so a rock's 0.52 ring can reach 0.65 and overstep half its size.
    std::ranges::generate(bulges, [&] { return 1 + site.random.Float(-roughness, roughness); });
    std::vector<Ring> rings;
    for (const Vec2& level : profile) {
        Ring& ring = rings.emplace_back(Ring{Ellipse({}, Vec2(level.x), sides)});
        // The bulge scales the level outline and the height is added after, so a ring stays flat
        // and its first point tells the height of them all.
        for (std::size_t side = 0; side < bulges.size(); ++side)
            ring.points[side] = ring.points[side] * bulges[side] + kUp * level.y;
    }
    return rings;
}

/// A faceted ball that is lighter on top.
void Foliage(Site& site, Vec3 center, Vec3 radii) {
    const Color bottom = Darker(site.color, 0.22f), top = Lerp(site.color, Color::Hex(0xF4F08A), 0.25f);
    const auto scope = site.mesh.Push(center, {}, radii);
    site.mesh.Turn(Vec3(0, site.random.Float(0, 360), 0));
    std::vector<Ring> rings = Crag(site, {{0, -0.8f}, {0.9f, -0.45f}, {1, 0.2f}, {0.6f, 0.8f}, {0, 1}}, 6, 0.14f);
    // Heights run from -0.8 to 1 and are mapped to 0 to 1: the ring at 0.2 gets 0.56.
    for (Ring& ring : rings)
        ring.color = Lerp(bottom, top, (ring.points[0].y + 0.8f) / 1.8f);
    site.mesh.Loft(rings, false, false);
}

void Tree(Site& site) {
    site.mesh.Turn(Vec3(0, site.random.Float(0, 360), 0));
    // Trunk and crown throw separate shadows, because one hull round both would fill the space
    // under the leaves.
    site.Shadowed([&] { site.Round({}, {{0.26f, 0}, {0.14f, 3.2f}}, site.accent, 5); });
    site.Obstacle({}, {0.35f, 3, 0.35f});
    site.Shadowed([&] { Foliage(site, {0, 4.4f, 0}, {1.75f, 1.6f, 1.75f}); });
    Foliage(site, {1.1f, 3.5f, 0.3f}, {1.15f, 0.95f, 1.15f});
    site.Obstacle(kUp * 3.3f, Vec3(2.2f));
}

void Bush(Site& site) {
    site.Shadowed([&] { Foliage(site, {0, 0.4f, 0}, {0.85f, 0.62f, 0.85f}); });
}

/// The accent tips its boughs: new growth, or snow.
void Pine(Site& site) {
    site.Round({}, {{0.25f, 0}, {0.2f, 1.5f}}, kDarkWood, 4);
    site.Obstacle({}, {0.4f, 6, 0.4f});
    site.Shadowed([&] {
        // The cones are 2.9 high and overlap: they start at 1.3, 3.2 and 5, and the lower two end
        // at 4.2 and 6.1. The turns add up, to 25, 50 and 75 degrees.
        for (const Vec2& tier : {Vec2(2.1f, 1.3f), Vec2(1.6f, 3.2f), Vec2(1.1f, 5)}) {
            const Ring hem{Ellipse(kUp * tier.y, Vec2(tier.x), 6), {}, site.color};
            const Ring tip{Ellipse(kUp * (tier.y + 2.9f), {}, 6), {}, site.accent};
            site.mesh.Turn(Vec3(0, 25, 0)).Loft({hem, tip}, true, false);
        }
    });
}

void Cactus(Site& site) {
    site.mesh.Turn(Vec3(0, site.random.Float(-50, 50), 0));
    site.Shadowed([&] { site.Round({}, {{0.28f, 0}, {0.32f, 3.2f}, {0, 3.55f}}, site.color, 6); });
    site.Obstacle({}, {0.5f, 3.4f, 0.5f});
    for (const float side : kBothSides) {
        const Vec3 elbow(side * 0.85f, site.random.Float(1.2f, 2), 0);
        site.Beam({0, elbow.y - 0.1f, 0}, elbow + kUp * 0.15f, 0.3f, site.color);
        site.Shadowed([&] { site.Round(elbow, {{0.15f, 0}, {0.23f, 0.2f}, {0.22f, 1.1f}, {0, 1.3f}}, site.color, 5); });
    }
}

void Blades(Site& site, Vec3 foot, float height, float width) {
    for (const float lean : {-0.45f, 0.05f, 0.5f}) {
        const auto scope = site.mesh.Push(foot, {0, site.random.Float(-70, 70), 0});
        site.Sheet({{-width, 0, 0}, {width, 0, 0}, {lean * height * 0.7f, height * (1 - lean * lean), 0}},
                   Lerp(site.color, site.accent, site.random.Float()));
    }
}

void Tuft(Site& site) {
    Blades(site, {}, 0.42f, 0.07f);
}

/// A block of standing crop, too dense to walk through.
void Crop(Site& site) {
    const Vec3 size = site.size;
    // The block stops at 0.7 of the height, and the blades round its sides rise past it: for 1.2
    // that is 0.84 against 1.14 to 1.5.
    const Ring roots{Rectangle({}, OnPlan(size) - 0.3f), {}, Darker(site.color, 0.3f)};
    const Ring ears{Rectangle(kUp * (size.y * 0.7f), OnPlan(size)), {}, site.color};
    site.mesh.Loft({roots, ears}, false);
    site.Solid({}, size * Vec3(1, 0.7f, 1));
    site.OnWalls(size, "fblr", [&](float width) {
        for (const float x : Bays(width, 0.55f)) {
            const Vec3 tip{x + site.random.Float(-0.25f, 0.25f), size.y * site.random.Float(0.95f, 1.25f), 0.15f};
            site.Sheet({{x - 0.25f, 0, 0.05f}, {x + 0.25f, 0, 0.05f}, tip},
                       Lerp(site.color, site.accent, site.random.Float()));
        }
    });
}

void Rock(Site& site) {
    // The turn reaches the points before the scale does, so it brings other facets to the front
    // without swinging the rock's longer side round.
    site.mesh.Scale(site.size).Turn(Vec3(0, site.random.Float(0, 360), 0));
    site.Colliding([&] {
        site.mesh.Colored(site.color).Loft(Crag(site, {{0.45f, 0}, {0.52f, 0.45f}, {0.27f, 1}}, 6, 0.25f), false);
    });
}

/// Banded cliffs with a flat top that can be stood on.
void Mesa(Site& site) {
    site.mesh.Scale(site.size);
    const auto rings = Crag(site, {{0.66f, 0}, {0.5f, 0.3f}, {0.48f, 0.55f}, {0.49f, 0.68f}, {0.45f, 1}}, 9, 0.13f);
    site.Colliding([&] {
        // Bands are lofted one by one so that the colour changes sharply between them. No floor is
        // added, so a piece on top needs its own height.
        for (std::size_t band = 1; band < rings.size(); ++band)
            site.mesh.Colored(band % 2 ? site.accent : site.color).Loft({rings[band - 1], rings[band]}, false, false);
        site.mesh.Colored(site.accent).Polygon(rings.back().points);
    });
}

// Drawn only: it neither stops anything nor throws a shadow.
void Hill(Site& site) {
    site.mesh.Scale(site.size);
    std::vector<Ring> rings = Crag(site, {{0.5f, 0}, {0.34f, 0.55f}, {0.17f, 0.9f}, {0, 1}}, 8, 0.18f);
    for (Ring& ring : rings)
        ring.color = Lerp(site.color, site.accent, ring.points[0].y);
    site.mesh.Loft(rings, false, false);
}

/// The accent is its snow.
void Mountain(Site& site) {
    site.mesh.Scale(site.size).Turn(Vec3(0, site.random.Float(0, 360), 0));
    std::vector<Ring> rings = Crag(site, {{0.5f, 0}, {0.19f, 0.58f}, {0, 1}}, 8, 0.28f);
    // Makes the snow line ragged. Both lofts use this ring, so it is shifted before either, which
    // keeps rock and snow joined; at height 80 a point moves by up to 9.6.
    for (Vec3& point : rings[1].points)
        point.y += site.random.Float(-0.12f, 0.12f);
    site.mesh.Colored(site.color).Loft({rings[0], rings[1]}, false, false);
    site.mesh.Colored(site.accent).Loft({rings[1], rings[2]}, false, false);
}

} // namespace

std::vector<Kind> Nature() {
    return {{"tree", Tree, 0x5DB04A, 0x74503A},
            {"bush", Bush, 0x4E9F48},
            {"pine", Pine, 0x25604F, 0x5DA867},
            {"cactus", Cactus, 0x4E9A5A},
            {"tuft", Tuft, 0x5FA33F, 0xA9CF55},
            {"crop", Crop, 0xE0B445, 0xF8DF7E, {10, 1.2f, 10}},
            {"rock", Rock, 0x9A9CA8, 0, {2, 1.2f, 1.7f}},
            {"mesa", Mesa, 0xC4593A, 0xE08A54, {50, 35, 40}},
            {"hill", Hill, 0x6FB050, 0x9CCB5E, {130, 22, 90}},
            {"mountain", Mountain, 0x66789F, 0xFFFFFF, {170, 80, 150}}};
}

} // namespace Bake::Kit
