/*
 * Builds railway wagons and loose goods from the Site helpers. Container and Boxcar share Body and
 * Ribs, and the three rail vehicles all start with Chassis, then push the origin up so that their
 * upper parts are measured from the wagon or the middle of the tank. A push holds while its scope
 * object lives, which makes the order of drawing and moving matter. Freight lists the functions
 * with their colours.
 */
#include "Tools/Bake/World/Kit/Site.h"

namespace Bake::Kit {
namespace {

// Height of the wagon floor above the ground: the chassis ends here and the bodies begin.
constexpr float kWagonFloor = 1;
constexpr float kWagonLength = 11;

// Ribs take up 0.3 of the pitch. The amounts subtracted keep them clear of the corners and of the
// upper and lower rims.
void Ribs(Site& site, float width, float height, float pitch) {
    for (const float x : Bays(width - 0.3f, pitch))
        site.Panel({x, height / 2, 0.02f}, {pitch * 0.3f, height - 0.35f}, Darker(site.color, 0.17f));
}

/// A sheet-metal box with a top to stand on.
void Body(Site& site, Vec3 size, Color top) {
    const Vec2 plan = OnPlan(size);
    // The loft supplies the four sides between two equal rectangles; the deck laid over them is
    // the top.
    site.mesh.Colored(site.color).Loft({{Rectangle({}, plan)}, {Rectangle(kUp * size.y, plan)}}, false, false);
    site.Deck(kUp * size.y, plan, top);
    site.Solid({}, size);
}

void Container(Site& site) {
    const Vec3 size = site.size;
    Body(site, size, Lighter(site.color, 0.12f));
    site.OnWalls(size, "lr", [&](float width) {
        Ribs(site, width, size.y, 0.75f);
        site.Lettering({0, size.y * 0.55f, 0.05f}, {width * 0.7f, 1}, site.text, kWhite);
    });
    site.OnWalls(size, "fb", [&](float width) {
        site.Panel({0, size.y / 2, 0.02f}, {width - 0.3f, size.y - 0.3f}, Darker(site.color, 0.17f));
        // Two pale bars on each end, standing out from the darker door panel.
        for (const float x : {-0.45f, 0.45f})
            site.Panel({x, size.y / 2, 0.05f}, {0.07f, size.y - 0.2f}, Lighter(site.color, 0.55f));
    });
}

void Crate(Site& site, Vec3 foot, float side, float turn) {
    const auto scope = site.mesh.Push(foot, {0, turn, 0});
    site.Wall({}, Vec3(side), site.color);
    site.OnWalls(Vec3(side), "fblr", [&](float) {
        // Two sunk triangles leave a frame and a diagonal brace standing.
        const float low = side * 0.12f, high = side * 0.88f, x = side * 0.38f, brace = side * 0.09f;
        site.mesh.Colored(Darker(site.color, 0.25f));
        // With a side of 1 the corners are (-0.29, 0.12), (0.38, 0.12) and (0.38, 0.79). The other
        // triangle starts at (-0.38, 0.21), and the strip between their long sides is the brace.
        site.mesh.Polygon({{-x + brace, low, 0.02f}, {x, low, 0.02f}, {x, high - brace, 0.02f}});
        site.mesh.Polygon({{-x, low + brace, 0.02f}, {x - brace, high, 0.02f}, {-x, high, 0.02f}});
    });
}

void Crates(Site& site) {
    Crate(site, {-0.62f, 0, 0}, 1.15f, 0);
    Crate(site, {0.6f, 0, 0.15f}, 1, 14);
    // The third crate stands at 1.15, exactly on top of the first. It is there in about six cases
    // out of ten.
    if (site.Chance(0.6f))
        Crate(site, {-0.5f, 1.15f, 0}, 0.85f, -20);
}

/// Blue and grey, never red: these do not explode.
void Drums(Site& site) {
    for (const Vec3& foot : {Vec3(-0.36f, 0, -0.2f), Vec3(0.36f, 0, -0.2f), Vec3(0, 0, 0.42f)}) {
        // Only the drum at x 0.36 takes the accent; the one at x 0 counts as not greater and keeps
        // the main colour.
        site.Round(foot, {{0.34f, 0}, {0.34f, 0.95f}, {0, 0.95f}}, foot.x > 0 ? site.accent : site.color, 7);
        site.Round(foot, {{0.36f, 0.42f}, {0.36f, 0.52f}}, Darker(site.color, 0.4f), 7);
    }
    // One box serves for all three drums, gaps included.
    site.Solid({}, {1.3f, 0.95f, 1.2f});
}

void Chassis(Site& site) {
    site.Block({0, 0.65f, 0}, {2.5f, kWagonFloor - 0.65f, kWagonLength + 0.5f}, kIron);
    for (const float z : {-3.7f, 3.7f})
        site.Block({0, 0.1f, z}, {1.7f, 0.55f, 2.6f}, kTyre);
    // The size is used only to place the wheels: 0.9 from the middle line puts them just outside
    // the bogies, which reach 0.85. Their spots at 3.0 and 4.4 lie evenly about a bogie's middle
    // at 3.7.
    site.OnWalls({1.8f, 0, kWagonLength}, "lr", [&](float) {
        for (const float x : {-4.4f, -3.0f, 3.0f, 4.4f})
            site.Disc({x, 0.5f, 0}, 0.48f, Lighter(kIron, 0.15f));
    });
    site.Solid({}, {2.2f, kWagonFloor, kWagonLength});
}

/// The accent is its roof.
void Boxcar(Site& site) {
    const Vec3 size(2.8f, 2.7f, kWagonLength);
    // Comes before the push, because the chassis is measured from the ground and the rest from the
    // wagon floor.
    Chassis(site);
    const auto scope = site.mesh.Push(kUp * kWagonFloor);
    Body(site, size, site.accent);
    site.OnWalls(size, "fblr", [&](float width) {
        Ribs(site, width, size.y, 0.9f);
        site.Panel({0, size.y - 0.09f, 0.04f}, {width, 0.18f}, site.accent);
    });
    site.OnWalls(size, "lr", [&](float) {
        // The door stands at 0.05, in front of the ribs at 0.02. It ends 1.2 from the middle, so
        // the lettering, from 1.7 to 4.9, fits beside it.
        site.Panel({0, 1.25f, 0.05f}, {2.4f, 2.3f}, Darker(site.color, 0.35f));
        site.Lettering({3.3f, 1.6f, 0.05f}, {3.2f, 0.75f}, site.text, kWhite);
    });
}

void Tanker(Site& site) {
    Chassis(site);
    // The origin is now the axis of the tank, 2.25 up. With a radius of 1.3 the tank dips 0.05
    // into the chassis.
    const auto scope = site.mesh.Push(kUp * (kWagonFloor + 1.25f));
    // The dome has to be drawn before the turn below, while its axis still points up. Its foot at
    // 1.1 is buried in the tank.
    site.Round(kUp * 1.1f, {{0.5f, 0}, {0.5f, 0.5f}, {0, 0.55f}}, kIron, 6);
    // Lays the axis of the following shapes along the wagon, where heights of -5.4 to 5.4 become
    // the tank's two ends.
    site.mesh.Turn(Vec3(90, 0, 0)).Smooth();
    site.Colliding([&] { site.Round({}, {{0, -5.4f}, {1.3f, -4.9f}, {1.3f, 4.9f}, {0, 5.4f}}, site.color, 10); });
    site.Round({}, {{1.34f, -0.7f}, {1.34f, 0.7f}}, site.accent, 10);
}

void Locomotive(Site& site) {
    Chassis(site);
    const auto scope = site.mesh.Push(kUp * kWagonFloor);
    const Vec3 hood(2, 2, 10.6f), cab(2.8f, 3, 2.6f);
    site.Wall({}, hood, site.color);
    site.Round({0, hood.y, 2.5f}, {{0.3f, 0}, {0.3f, 0.7f}}, kTyre, 6);
    site.OnWalls(hood, "fblr", [&](float width) { site.Panel({0, 0.55f, 0.03f}, {width, 0.5f}, site.accent); });
    site.OnWalls(hood, "fb", [&](float) {
        site.Disc({0, 1.55f, 0.04f}, 0.26f, kLamplight);
        // The plough hangs below the wagon floor: -0.85 from there is 0.15 above the ground. Its
        // top is shifted back by 0.2, so the face slopes.
        site.mesh.Colored(site.accent).TaperedBox({0, -0.85f, 0.5f}, {2.6f, 0.7f}, {0, 0.8f, -0.2f}, {2.6f, 0.2f});
    });
    // Moves only what follows, so the cab sits towards the back while the hood stays centred.
    site.mesh.Move({0, 0, -2.4f});
    site.Wall({}, cab, site.color);
    site.Slab(kUp * cab.y, {3, 0.18f, 3}, kWhite);
    site.OnWalls(cab, "fblr", [&](float) {
        for (const float side : kBothSides)
            site.Pane({side * 0.62f, 2.42f, 0.03f}, {1, 0.7f});
        site.Lettering({0, 1.2f, 0.03f}, {2, 0.7f}, site.text, kWhite);
    });
}

/// A pile of trunks lying along z.
void Logs(Site& site) {
    // Three trunks below and two above, resting over the gaps.
    for (const Vec2& at : {Vec2(-0.6f, 0.3f), Vec2(0, 0.3f), Vec2(0.6f, 0.3f), Vec2(-0.3f, 0.82f), Vec2(0.3f, 0.82f)}) {
        const float half = site.random.Float(1.8f, 2.2f);
        const auto scope = site.mesh.Push({at.x, at.y, 0});
        site.mesh.Colored(site.color).Cylinder({0, 0, -half}, {0, 0, half}, 0.33f, 0.33f, 6, false);
        // The width of twice the half length brings the discs to the ends of this very trunk, as
        // each has its own random length from 3.6 to 4.4.
        site.OnWalls({0, 0, 2 * half}, "fb", [&](float) { site.Disc({}, 0.33f, site.accent, 6); });
    }
    site.Solid({}, {1.6f, 1.05f, 4});
}

void HayBale(Site& site) {
    // A radius of 0.76 at a height of 0.7 sinks the bale 0.06 into the ground, so it does not seem
    // to balance on an edge.
    const auto scope = site.mesh.Push({0, 0.7f, 0}, {0, site.random.Float(-40, 40), 0});
    site.Colliding([&] { site.mesh.Colored(site.color).Cylinder({0, 0, -0.6f}, {0, 0, 0.6f}, 0.76f, 0.76f, 10); });
    // 1.24 is 0.04 more than the bale's length, which lifts the discs 0.02 off each end.
    site.OnWalls({0, 0, 1.24f}, "fb", [&](float) {
        site.Disc({}, 0.52f, Darker(site.color, 0.14f));
        site.Disc(kForward * 0.02f, 0.3f, site.color, 6);
    });
}

} // namespace

std::vector<Kind> Freight() {
    // Only the container has a size, as the other functions use fixed measures. Its 0 fills the
    // place of the accent, which Container does not read.
    return {{"container", Container, 0xD9573B, 0, {2.5f, 2.6f, 6.2f}},
            {"crates", Crates, 0xD2A066},
            {"drums", Drums, 0x3C78B4, 0x8A96A8},
            {"boxcar", Boxcar, 0xA9472F, 0xF2F6FC},
            {"tanker", Tanker, 0x39425A, 0xFFC93F},
            {"locomotive", Locomotive, 0x1F7A6B, 0xFFC93F},
            {"logs", Logs, 0x74503A, 0xE6C28C},
            {"hay", HayBale, 0xF0C95A}};
}

} // namespace Bake::Kit
