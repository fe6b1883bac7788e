/*
 * Builds the small things that furnish streets and roofs, from lamps and signals to coolers and
 * skylights. Each function draws one piece around the site's origin, mostly with fixed measures.
 * Round takes pairs of radius and height, and where a piece changes colour the next profile starts
 * at the radius and height where the last one ended. Shadowed wraps the parts chosen to cast a
 * shadow, often just the main body. Furniture lists the functions with their colours.
 */
#include "Tools/Bake/World/Kit/Site.h"

namespace Bake::Kit {
namespace {

// Shared by Lamp and Signal: a four-sided pole, thick at the foot and thin from a height of 1
// upwards.
void Mast(Site& site, float height) {
    site.Shadowed([&] { site.Round({}, {{0.17f, 0}, {0.09f, 1}, {0.06f, height}}, site.color, 4); });
    site.Obstacle({}, {0.16f, height, 0.16f});
}

void Lamp(Site& site) {
    Mast(site, 5);
    site.Beam({0, 4.95f, 0}, {0, 5.45f, 1.1f}, 0.08f, site.color);
    site.mesh.Colored(site.color).TaperedBox({0, 5.3f, 1.3f}, {0.45f, 0.8f}, kUp * 0.2f, {0.2f, 0.5f});
    // Painted as Glow, the bulb is passed over when AddDaylight multiplies in the light, and so
    // keeps its full colour even in shade.
    site.mesh.Colored(kLamplight, Paint::Glow).Lathe({0, 5.1f, 1.3f}, {{0, 0}, {0.28f, 0.2f}}, 4);
}

/// For a road or a railway; its arm reaches out to -x.
void Signal(Site& site) {
    const float reach = site.size.x, height = site.size.y;
    Mast(site, height);
    // With no reach there is no arm, and the head below lands on the mast itself.
    if (reach > 0)
        site.Beam({0, height - 0.1f, 0}, {-reach, height - 0.1f, 0}, 0.1f, site.color);
    const Vec3 head(0.46f, 1.25f, 0.3f);
    const auto scope = site.mesh.Push({-reach, height - 0.9f, 0});
    site.Slab({}, head, site.accent);
    site.OnWalls(head, "fb", [&](float) {
        // Red is the only bright lamp; the other two are drawn dark, as if switched off.
        site.Disc({0, 1, 0.02f}, 0.17f, Color::Hex(0xFF3B30), 6);
        site.Disc({0, 0.62f, 0.02f}, 0.17f, kTyre, 6);
        site.Disc({0, 0.24f, 0.02f}, 0.17f, Color::Hex(0x1F6B45), 6);
    });
}

void Bench(Site& site) {
    site.Block({0, 0.4f, 0}, {1.8f, 0.08f, 0.5f}, site.color);
    // The backrest starts 0.1 above the seat, whose top is at 0.48; the iron sides reach 0.6 and
    // so hold both.
    site.Block({0, 0.58f, -0.26f}, {1.8f, 0.32f, 0.06f}, site.color);
    for (const float side : kBothSides)
        site.Block({side * 0.75f, 0, -0.03f}, {0.08f, 0.6f, 0.5f}, kIron);
    site.Solid({}, {1.8f, 0.6f, 0.5f});
}

void Hydrant(Site& site) {
    site.Shadowed([&] { site.Round({}, {{0.15f, 0}, {0.13f, 0.55f}, {0.19f, 0.58f}, {0, 0.8f}}, site.color, 6); });
    site.Block({0, 0.36f, 0}, {0.44f, 0.12f, 0.12f}, Darker(site.color));
}

void Bollard(Site& site) {
    site.Shadowed([&] { site.Round({}, {{0.26f, 0}, {0.19f, 0.4f}}, site.color, 6); });
    // The cap begins at radius 0.19 and height 0.4, where the stem ends, and then flares out.
    site.Round({}, {{0.19f, 0.4f}, {0.33f, 0.5f}, {0, 0.62f}}, site.accent, 6);
}

void Cone(Site& site) {
    site.Shadowed([&] { site.Round({}, {{0.3f, 0.03f}, {0.17f, 0.06f}, {0.115f, 0.3f}}, site.color, 5); });
    // The white band shares its radii with the orange parts, 0.115 below and 0.08 above, so the
    // cone's outline runs straight through.
    site.Round({}, {{0.115f, 0.3f}, {0.08f, 0.45f}}, kWhite, 5);
    site.Round({}, {{0.08f, 0.45f}, {0.02f, 0.68f}}, site.color, 5);
}

/// A striped road block or buffer stop, along x.
void Barrier(Site& site) {
    bool isPale = false;
    for (const float x : Bays(2.5f, 0.5f)) {
        // Each stripe is 0.5 wide, the same as the pitch, so neighbours meet without a gap. The
        // top edge is shifted by 0.14, which makes them slant.
        site.Sheet({{x - 0.32f, 0.62f, 0}, {x + 0.18f, 0.62f, 0}, {x + 0.32f, 0.98f, 0}, {x - 0.18f, 0.98f, 0}},
                   isPale ? kWhite : site.color);
        isPale = !isPale;
    }
    // Four legs, 0.35 out at the foot and 0.05 at the top, form a pair of trestles.
    for (const float side : kBothSides)
        for (const float foot : kBothSides)
            site.Beam({side, 0, foot * 0.35f}, {side, 0.95f, foot * 0.05f}, 0.07f, kIron);
    site.Obstacle({}, {2.5f, 0.95f, 0.2f});
}

void Dumpster(Site& site) {
    site.mesh.Colored(site.color).TaperedBox(kUp * 0.1f, {1.8f, 0.9f}, kUp, {2, 1.15f});
    // The lid starts at 1.1, where the tub ends, and is slightly larger than its rim of 2 by 1.15.
    site.mesh.Colored(kIron).TaperedBox(kUp * 1.1f, {2.08f, 1.22f}, kUp * 0.2f, {1.9f, 0.7f});
    site.Solid({}, {1.9f, 1.25f, 1.1f});
}

void MarketStall(Site& site) {
    site.Wall({}, {2.8f, 0.85f, 1.3f}, kWood);
    const std::array goods{kRed, kYellow, Color::Hex(0x7CC24A)};
    for (std::size_t i = 0; i < goods.size(); ++i)
        site.mesh.Colored(goods[i]).TaperedBox({0.9f * (float(i) - 1), 0.85f, 0}, {0.8f, 1}, kUp * 0.22f, Vec2(0.4f));
    // The posts stand at the corners of a rectangle slightly larger than the counter, so they pass
    // outside it.
    for (const Vec3& foot : Rectangle({}, {2.9f, 1.5f}))
        site.Beam(foot, foot + kUp * 2.3f, 0.08f, kDarkWood);
    site.Shadowed([&] {
        bool isPale = false;
        for (const float x : Bays(3.25f, 0.65f)) {
            // Both slopes are drawn before the colour changes, so that a stripe runs on over the
            // ridge at 2.9.
            for (const float side : kBothSides)
                site.Sheet({{x - 0.325f, 2.2f, side * 1.1f},
                            {x + 0.325f, 2.2f, side * 1.1f},
                            {x + 0.325f, 2.9f, 0},
                            {x - 0.325f, 2.9f, 0}},
                           isPale ? kWhite : site.color);
            isPale = !isPale;
        }
    });
}

void FuelPump(Site& site) {
    const Vec3 size(0.8f, 1.6f, 0.5f);
    site.Wall({}, size, site.color);
    // The globe's profile starts at the top of the pump, so its heights count from 1.6.
    site.Round(kUp * size.y, {{0.1f, 0}, {0.26f, 0.22f}, {0, 0.48f}}, kWhite, 6);
    site.OnWalls(size, "fb", [&](float) { site.Window({0, 1.15f, 0}, {0.35f, 0.25f}); });
}

void AirCooler(Site& site) {
    const Vec3 size(2, 1.1f, 1.3f);
    site.Wall({}, size, site.color);
    site.OnWalls(size, "fb", [&](float) {
        // The fan on the left and three slats on the right; the hub lies 0.02 in front of the fan
        // disc.
        site.Disc({-0.45f, 0.58f, 0.02f}, 0.42f, kIron);
        site.Disc({-0.45f, 0.58f, 0.04f}, 0.14f, site.color, 4);
        for (const float y : {0.35f, 0.58f, 0.81f})
            site.Panel({0.5f, y, 0.02f}, {0.7f, 0.1f}, kIron);
    });
}

void Flue(Site& site) {
    site.Wall({}, {1.3f, 1.7f, 0.8f}, site.color);
    site.Slab(kUp * 1.7f, {1.5f, 0.15f, 1}, kStone);
    // The pots start at 1.85, the upper side of the slab: 1.7 plus its 0.15.
    for (const float side : kBothSides)
        site.Round({side * 0.33f, 1.85f, 0}, {{0.19f, 0}, {0.14f, 0.55f}}, site.accent, 5);
}

void Skylight(Site& site) {
    site.Wall({}, {2.4f, 0.45f, 4}, site.color);
    const Ring eaves{Rectangle(kUp * 0.45f, {2.2f, 3.8f}), {}, kLamplight};
    // The ridge is only 0.05 wide, so the four sloping panes all but close the top. The two rings
    // differ in colour, which sets the glass apart from eaves to ridge.
    const Ring ridge{Rectangle(kUp * 1.05f, {0.05f, 2.8f}), {}, kGlint};
    site.mesh.Loft({eaves, ridge}, false, false);
    // Both rings come from Rectangle and list their corners in the same order, so equal indices
    // lie on the same edge of the glass.
    for (std::size_t corner = 0; corner < 4; ++corner)
        site.Beam(eaves.points[corner], ridge.points[corner], 0.08f, kIron);
}

} // namespace

std::vector<Kind> Furniture() {
    // Only the signal has a size: x is the reach of its arm and y the height of its mast. A second
    // colour is given just to those that use the accent.
    return {{"lamp", Lamp, 0x2F4458},
            {"signal", Signal, 0x39425A, 0xFFC93F, {3, 5.2f, 0}},
            {"bench", Bench, 0xB98552},
            {"hydrant", Hydrant, 0xFFC93F},
            {"bollard", Bollard, 0x39425A, 0xFFC93F},
            {"cone", Cone, 0xFF7A2E},
            {"barrier", Barrier, 0xF0622E},
            {"dumpster", Dumpster, 0x2F8F6B},
            {"stall", MarketStall, 0xE2493B},
            {"pump", FuelPump, 0x2FA3A0},
            {"cooler", AirCooler, 0xD3D8E0},
            {"flue", Flue, 0xA9553F, 0xE08A54},
            {"skylight", Skylight, 0xCFC7B8}};
}

} // namespace Bake::Kit
