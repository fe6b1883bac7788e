/*
 * Builds tall landmarks, from a clock tower to a rooftop mast, out of the simple shapes a Site
 * offers. The builders take their measures mainly from site.size and their paint from site.color,
 * site.accent and fixed colours. Trestle and BandedShaft are shared bodies: the first carries the
 * water tower and windmill, the second is the shaft of the chimney and lighthouse. Towers() is the
 * way in, a table that ties a name to a builder, two colours and a size.
 */
#include "Tools/Bake/World/Kit/Site.h"

namespace Bake::Kit {
namespace {

/// Four braced legs that lean in from a square of `base` to one of `top`.
void Trestle(Site& site, float base, float top, float height, int tiers, Color paint) {
    // Gives the point of a leg at the bottom of a tier, with tier 0 on the ground and `tiers` at
    // the top. The corner wraps at 4, so the face after corner 3 closes back onto corner 0.
    const auto leg = [&](std::size_t corner, int tier) {
        const float share = float(tier) / float(tiers);
        return Rectangle(kUp * (height * share), Vec2(Lerp(base, top, share)))[corner % 4];
    };
    for (std::size_t corner = 0; corner < 4; ++corner) {
        site.Post(leg(corner, 0), leg(corner, tiers), 0.2f, paint);
        // The obstacle is an upright box 2 high at the foot and does not follow the lean of the
        // leg.
        site.Obstacle(leg(corner, 0), {0.25f, 2, 0.25f});
        // One diagonal for each face and tier, climbing from this leg to the next one a tier
        // higher.
        for (int tier = 0; tier < tiers; ++tier)
            site.Beam(leg(corner, tier), leg(corner + 1, tier + 1), 0.1f, paint);
    }
}

void ClockTower(Site& site) {
    const Vec3 size = site.size;
    site.Wall({}, size, site.color);
    site.Slab(kUp * size.y, {size.x + 0.8f, 0.5f, size.z + 0.8f}, kWhite);
    // This ledge lies one tower width below the top and so frames the clock. At 6 by 22 it sits at
    // 16, while the dial is centred at 19.18 with a radius of 2.28.
    site.Slab(kUp * (size.y - size.x), {size.x + 0.5f, 0.35f, size.z + 0.5f}, kWhite);
    site.mesh.Colored(site.accent).TaperedBox(kUp * (size.y + 0.5f), OnPlan(size), kUp * size.x * 1.2f, Vec2(0.1f));
    site.OnWalls(size, "fblr", [&](float width) {
        // Rim, face and hands lie at 0.05, 0.09 and 0.13 from the wall. Keep these gaps, or flat
        // shapes in the same plane will fight for the same pixels.
        const Vec3 dial(0, size.y - width * 0.47f, 0.05f);
        site.Disc(dial, width * 0.38f, kIron, 12);
        site.Disc(dial + kForward * 0.04f, width * 0.32f, kWhite, 12);
        site.Panel(dial + Vec3(0, width * 0.11f, 0.08f), {0.2f, width * 0.28f}, kIron);
        site.Panel(dial + Vec3(-width * 0.08f, 0, 0.08f), {width * 0.2f, 0.24f}, kIron);
        // Windows stop short of the ledge under the clock. At 6 by 22 they fall at 7 and 11.2; the
        // next, at 15.4, would pass 16.
        for (float y = 7; y + 2 < size.y - width; y += 4.2f)
            site.Window({0, y, 0}, {1.1f, 2.4f});
        // The disc is centred on the top edge of the panel, in the same wood, and so rounds the
        // door into an arch.
        site.Panel({0, 1.5f, 0.04f}, {2.4f, 3}, kDarkWood);
        site.Disc({0, 3, 0.04f}, 1.3f, kDarkWood);
    });
}

void WaterTower(Site& site) {
    const float radius = site.size.x / 2, legs = site.size.y;
    // Legs up to 5 high get one tier of bracing and longer ones two. At the listed size the legs
    // are 3 high and lean in from a square of 3.4 to one of 2.6.
    Trestle(site, radius * 1.7f, radius * 1.3f, legs, legs > 5 ? 2 : 1, kIron);
    const float tall = radius * 1.7f;
    site.Colliding([&] {
        site.Round(kUp * legs, {{0, 0}, {radius, 0}, {radius, tall}}, site.color, 10);
        site.Round(kUp * (legs + tall), {{radius, 0}, {radius * 1.15f, 0}, {0, radius * 0.7f}}, site.accent, 10);
    });
    // Hoops stand 0.04 proud of the tank so that they show, and are drawn outside the colliding
    // part.
    for (const float share : {0.2f, 0.75f})
        site.Round(kUp * (legs + tall * share), {{radius + 0.04f, 0}, {radius + 0.04f, 0.13f}}, kIron, 10);
}

/// Tall it holds grain, squat it holds oil.
void Silo(Site& site) {
    const float radius = site.size.x / 2, height = site.size.y;
    // A silo taller than it is wide gets a high dome. At 5.5 by 13 it rises 2.2; a squat one of
    // the same width would get 0.55.
    const float dome = height > site.size.x ? radius * 0.8f : radius * 0.2f;
    site.mesh.Smooth();
    site.Colliding([&] { site.Round({}, {{radius, 0}, {radius, height}}, site.color, 12); });
    site.Round(kUp * height, {{radius + 0.1f, 0}, {radius * 0.7f, dome * 0.7f}, {0, dome}}, site.accent, 12);
    for (const float share : {0.33f, 0.66f, 0.97f})
        site.Round(kUp * (height * share), {{radius + 0.05f, 0}, {radius + 0.05f, 0.25f}}, site.accent, 12);
    // Set at 0.08 from the wall so that it passes in front of the hoops, which reach 0.05.
    site.Panel({0, height / 2, radius + 0.08f}, {0.5f, height}, kIron);
}

/// A tapering shaft in bands of colour and accent.
void BandedShaft(Site& site, float topShare) {
    constexpr int kBands = 5;
    // A point of the outline: x is the radius and y the height at the foot of a band. Neighbouring
    // bands share an edge, so no gap opens between them. For a chimney of 4 by 36, edge(0) is (2,
    // 0) and edge(5) is (1.2, 36).
    const auto edge = [&](int band) {
        const float share = float(band) / kBands;
        return Vec2(site.size.x / 2 * Lerp(1.0f, topShare, share), site.size.y * share);
    };
    site.Colliding([&] {
        for (int band = 0; band < kBands; ++band)
            site.Round({}, {edge(band), edge(band + 1)}, band % 2 ? site.accent : site.color, 10);
    });
}

void Chimney(Site& site) {
    BandedShaft(site, 0.6f);
}

void Lighthouse(Site& site) {
    BandedShaft(site, 0.6f);
    // From here on the origin is the top of the shaft and one unit is its bottom radius. The first
    // ring below starts at 0.6 to meet the shaft, so it must change along with the topShare passed
    // above.
    const auto scope = site.mesh.Push(kUp * site.size.y, {}, Vec3(site.size.x / 2));
    site.Round({}, {{0.6f, 0}, {0.9f, 0.15f}, {0.9f, 0.35f}}, kIron);
    site.mesh.Colored(kLamplight, Paint::Glow).Lathe({}, {{0.45f, 0.3f}, {0.45f, 1}});
    site.Round({}, {{0, 1}, {0.65f, 1}, {0, 1.6f}}, site.accent);
}

void Windmill(Site& site) {
    constexpr int kBlades = 12;
    const float height = site.size.y;
    Trestle(site, site.size.x, 0.5f, height, 3, kSteel);
    site.Beam({0, height, 0.6f}, {0, height, -2}, 0.16f, kIron);
    site.Sheet({{0, height, -1.4f}, {0, height + 0.8f, -3}, {0, height - 0.8f, -3}}, site.accent);
    // Twelve blades stand 30 degrees apart, every third in the accent. The scope is made anew for
    // each blade, so its turn is measured from the upright and does not add to the last one.
    for (int blade = 0; blade < kBlades; ++blade) {
        const auto scope = site.mesh.Push({0, height, 0.6f}, {0, 0, 360.0f * float(blade) / kBlades});
        site.Sheet({{0, 0, 0}, {0.4f, 2.2f, 0.1f}, {-0.4f, 2.2f, -0.1f}}, blade % 3 ? site.color : site.accent);
    }
}

/// Straddles a quay, its boom reaching out to the front.
void Crane(Site& site) {
    const Vec3 size = site.size;
    const float x = size.x / 2, z = size.z / 2, top = size.y;
    for (const float side : kBothSides) {
        for (const float end : kBothSides) {
            site.Post({side * x, 1, end * z}, {side * x, top, end * z}, 0.9f, site.color);
            site.Wall({side * x, 0, end * z}, {2.2f, 1.1f, 1.2f}, kIron);
            // Starts at 1, within the iron foot, and ends at the top of the leg.
            site.Obstacle({side * x, 1, end * z}, {0.9f, top - 1, 0.9f});
            site.Beam({side * x, top, end * z}, {0, top * 1.45f, 0}, 0.45f, site.color);
        }
        site.Post({side * x, top * 0.55f, -z}, {side * x, top * 0.55f, z}, 0.8f, site.color);
        site.Beam({side * x, top * 0.55f, -z}, {side * x, top, z}, 0.45f, site.color);
        site.Beam({-x, top, side * z}, {x, top, side * z}, 0.9f, site.color);
        // The two stays are uneven: they meet the boom at 4z in front and 2z behind. With a depth
        // of 11, z is 5.5, so they land at 22 and -11, inside a boom that runs from -12.1 to 24.2.
        site.Beam({0, top * 1.45f, 0}, {0, top + 1, z + side * z * 3}, 0.16f, kIron);
        // Hoist lines spread from 1 to 2 either side of the middle and end at 0.66 of the height,
        // level with the top of the yellow slab.
        site.Beam({side, top, z * 3}, {side * 2, top * 0.66f, z * 3}, 0.1f, kIron);
    }
    site.Shadowed([&] { site.Slab({0, top, z * 1.1f}, {2, 1.3f, z * 6.6f}, site.color); });
    site.Slab({0, top + 1.3f, -z * 1.3f}, {4, 2.6f, 5}, site.accent);
    site.Slab({0, top * 0.66f - 0.5f, z * 3}, {6, 0.5f, 2.2f}, kYellow);
    // The cab is 2.3 high and starts 2.3 below `top`, so its roof touches the underside of the
    // boom.
    const auto cab = site.mesh.Push({0, top - 2.3f, z * 1.6f});
    site.Slab({}, Vec3(2.3f), site.accent);
    site.OnWalls(Vec3(2.3f), "fblr", [&](float) { site.Pane({0, 1.2f, 0.04f}, {1.8f, 1.1f}); });
}

void Aerial(Site& site) {
    const float height = site.size.y;
    site.Post({}, kUp * height, 0.11f, site.color);
    // The crossbars widen downwards: 1, 1.5 and 2 across.
    for (const float drop : {0.2f, 0.7f, 1.2f})
        site.Beam({-0.4f - drop / 2, height - drop, 0}, {0.4f + drop / 2, height - drop, 0}, 0.06f, site.color);
    const auto dish = site.mesh.Push({0, height * 0.4f, 0.1f}, {60, 0, 0});
    site.Round({}, {{0, 0}, {0.65f, 0.25f}, {0, 0.08f}}, site.accent);
}

} // namespace

std::vector<Kind> Towers() {
    // A row holds the name, the builder, the main colour, the accent and the size. The aerial can
    // have no width or depth because its builder reads just the height.
    return {{"clockTower", ClockTower, 0xE9D3A8, 0x3F9C8C, {6, 22, 6}},
            {"waterTower", WaterTower, 0xA9744A, 0x5C6273, {4, 3, 4}},
            {"silo", Silo, 0xD7DDE4, 0xC93F32, {5.5f, 13, 5.5f}},
            {"chimney", Chimney, 0xB8503F, 0xE9E2D6, {4, 36, 4}},
            {"lighthouse", Lighthouse, 0xFBF6EA, 0xE2493B, {6, 20, 6}},
            {"windmill", Windmill, 0xFBF6EA, 0xE2493B, {3, 11, 3}},
            {"crane", Crane, 0xF08A2E, 0xFBF6EA, {10, 17, 11}},
            {"aerial", Aerial, 0x39425A, 0xFBF6EA, {0, 4.5f, 0}}};
}

} // namespace Bake::Kit
