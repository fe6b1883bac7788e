/*
 * Builds road vehicles and ships from boxes, lofts and wheels. Axle, Trim and Cabin are parts
 * shared by the road vehicles, the boat borrows Cabin too, and both vessels begin with Hull. Car,
 * truck, bus and tractor use fixed measures, so numbers such as the body size given to Trim must
 * be kept in step with the shapes by hand. Ship and boat scale their hulls with site.size instead.
 * Vehicles() lists the builders by name.
 */
#include "Tools/Bake/World/Kit/Site.h"

namespace Bake::Kit {
namespace {

void Axle(Site& site, float z, float halfTrack, float radius) {
    // The centre sits a little lower than the radius, so a wheel sinks slightly into the road and
    // rests on a flat patch. A radius of 0.38 sinks by 0.03.
    for (const float side : kBothSides)
        site.Wheel({side * halfTrack, radius * 0.92f, z}, radius, 0.26f);
}

/// Lamps, grille and bumpers on both ends of a body.
void Trim(Site& site, Vec3 body, float height) {
    // One end at a time, since the callback must know which it is dressing: dark grille and pale
    // lamps in front, white plate and red lamps behind.
    for (const char end : {'f', 'b'}) {
        site.OnWalls(body, {&end, 1}, [&](float width) {
            site.Panel({0, height - 0.25f, 0.03f}, {width, 0.18f}, kSteel);
            site.Panel({0, height, 0.03f}, {width * 0.35f, 0.18f}, end == 'f' ? kTyre : kWhite);
            for (const float side : kBothSides)
                site.Panel({side * width * 0.36f, height, 0.03f}, {0.34f, 0.2f}, end == 'f' ? kLamplight : kRed);
        });
    }
}

/// Glass all round, under a roof on four pillars.
void Cabin(Site& site, Vec3 foot, Vec2 base, Vec2 top, float height, Color roof) {
    // Each ring has its own colour, so the glass runs from kGlass at the foot to kGlint under the
    // roof.
    const Ring low{Rectangle(foot, base), {}, kGlass}, high{Rectangle(foot + kUp * height, top), {}, kGlint};
    site.mesh.Colored(kGlass).Loft({low, high}, false, false);
    site.Block(foot + kUp * height, {top.x + 0.08f, 0.08f, top.y + 0.08f}, roof);
    // A pillar joins corners of the same index, which relies on both rings listing their corners
    // in the same order.
    for (std::size_t corner = 0; corner < 4; ++corner)
        site.Beam(low.points[corner], high.points[corner], 0.09f, roof);
}

/// With a text it carries a roof sign.
void Car(Site& site) {
    // The side outline, as pairs of length and height with the nose at 2.1, drawn out to a width
    // of 1.8. The 0.28 beneath is the gap above the road.
    site.mesh.Colored(site.color)
        .Extrude({{-2.1f, 0.28f},
                  {2.1f, 0.28f},
                  {2.1f, 0.76f},
                  {1.85f, 0.88f},
                  {0.9f, 0.96f},
                  {-1.95f, 0.96f},
                  {-2.1f, 0.8f}},
                 1.8f);
    Cabin(site, {0, 0.96f, -0.25f}, {1.68f, 2.5f}, {1.4f, 1.5f}, 0.52f, site.color);
    Trim(site, {1.8f, 0, 4.2f}, 0.64f);
    Axle(site, 1.3f, 0.82f, 0.38f);
    Axle(site, -1.3f, 0.82f, 0.38f);
    // The cabin starts at 0.96 and adds 0.52 of glass and 0.08 of roof, so the sign stands at
    // 1.56. Change one and the other must follow.
    if (!site.text.empty())
        site.Block({0, 1.56f, -0.25f}, {0.8f, 0.2f, 0.3f}, site.accent);
    // Two boxes, body and cabin, keep the step at the bonnet. The upper one is a compromise
    // between the cabin's wide foot and its narrower top.
    site.Solid({}, {1.8f, 0.96f, 4.2f});
    site.Solid({0, 0.96f, -0.25f}, {1.5f, 0.6f, 1.9f});
}

void Truck(Site& site) {
    site.Block({0, 0.4f, 2.3f}, {2.2f, 1.05f, 1.9f}, site.color);
    Cabin(site, {0, 1.45f, 2.25f}, {2.1f, 1.8f}, {2, 1.45f}, 0.8f, site.color);
    site.Block({0, 0.4f, -0.95f}, {1.9f, 0.5f, 4.6f}, kIron);
    // Cab and cargo box together reach from 3.25 to -3.25, hence the length of 6.5.
    Trim(site, {2.1f, 0, 6.5f}, 0.78f);
    Axle(site, 2.2f, 1.02f, 0.5f);
    Axle(site, -1.9f, 1.02f, 0.5f);
    site.Solid({0, 0, 2.3f}, {2.2f, 2.3f, 1.9f});
    // Reaches from the ground to the top of the cargo box, 0.9 + 2.2 = 3.1, so the space under the
    // bed is solid too.
    site.Solid({0, 0, -0.95f}, {2.28f, 3.1f, 4.5f});
    const Vec3 box(2.36f, 2.2f, 4.5f);
    // Moves the origin to the top of the chassis, 0.4 + 0.5, where the box stands.
    const auto scope = site.mesh.Push({0, 0.9f, -0.95f});
    site.Slab({}, box, site.accent);
    // The front of the box faces the cab and so gets no text.
    site.OnWalls(box, "blr", [&](float width) {
        site.Panel({0, 0.35f, 0.03f}, {width, 0.3f}, site.color);
        site.Lettering({0, 1.3f, 0.03f}, {width * 0.8f, 0.8f}, site.text, site.color);
    });
}

void Bus(Site& site) {
    const Vec3 body(2.5f, 3, 9.5f);
    site.Block({0, 0.35f, 0}, {body.x, 1.1f, body.z}, site.color);
    // The sides rise straight from the top of the lower body at 1.45 to 2.75, then lean in by 0.25
    // on each side. The windows, from 1.575 to 2.525, must stay within the straight part.
    site.mesh.Colored(site.accent)
        .Loft({{Rectangle(kUp * 1.45f, OnPlan(body))},
               {Rectangle(kUp * 2.75f, OnPlan(body))},
               {Rectangle(kUp * body.y, OnPlan(body) - 0.5f)}},
              false);
    site.OnWalls(body, "fblr", [&](float width) {
        // Panes of 1.08 in bays of about 1.25 leave narrow posts between them.
        for (const float x : Bays(width - 0.2f, 1.25f))
            site.Pane({x, 2.05f, 0.03f}, {1.08f, 0.95f});
    });
    Trim(site, body, 0.85f);
    Axle(site, 3, 1.16f, 0.52f);
    Axle(site, -2.8f, 1.16f, 0.52f);
    site.Solid({}, body - Vec3(0.22f, 0, 0));
}

void Tractor(Site& site) {
    site.Block({0, 0.65f, 0.8f}, {0.95f, 0.85f, 1.9f}, site.color);
    site.Panel({0, 1.1f, 1.78f}, {0.7f, 0.6f}, kTyre);
    site.Block({0, 0.6f, -0.75f}, {1.4f, 0.9f, 1.4f}, site.color);
    Cabin(site, {0, 1.5f, -0.75f}, {1.3f, 1.3f}, {1.2f, 1.1f}, 1, site.accent);
    site.Beam({0.3f, 1.5f, 1.1f}, {0.3f, 2.5f, 1.1f}, 0.1f, kIron);
    // Wheels are placed directly because front and rear differ in size, track and width and have
    // yellow hubs, none of which Axle covers.
    for (const float side : kBothSides) {
        site.Wheel({side * 0.95f, 0.8f, -0.8f}, 0.88f, 0.5f, kYellow);
        site.Wheel({side * 0.7f, 0.45f, 1.25f}, 0.5f, 0.3f, kYellow);
    }
    site.Solid({}, {2, 1.5f, 3.4f});
    // The cab's own box, from the top of the lower one at 1.5 to just above the roof at 2.58.
    site.Solid({0, 1.5f, -0.75f}, {1.3f, 1.1f, 1.3f});
}

/// Pointed at the front, with a boot stripe at the waterline.
void Hull(Site& site, Color stripe, Color deck) {
    const Vec3 size = site.size;
    // The outline at a share of the height, seven points from the bow round the stern. Sections
    // must keep the same number and order of points for Loft to join them. A ship 14 wide and 70
    // long is 11.9 wide at the bottom, with its bow at 30.8, and full size at the deck.
    const auto section = [&](float share) {
        const float x = size.x / 2 * Lerp(0.85f, 1.0f, share), y = size.y * share, z = size.z / 2;
        const float bow = z * Lerp(0.88f, 1.0f, share);
        return Ring{{{0, y, bow},
                     {x, y, z * 0.62f},
                     {x, y, -z * 0.9f},
                     {x * 0.6f, y, -z},
                     {-x * 0.6f, y, -z},
                     {-x, y, -z * 0.9f},
                     {-x, y, z * 0.62f}}};
    };
    // The stripe takes the lowest quarter and the white rim the top 8 percent. The deck closes the
    // top level with the rim; the bottom stays open.
    site.Colliding([&] {
        site.mesh.Colored(stripe).Loft({section(0), section(0.25f)}, false, false);
        site.mesh.Colored(site.color).Loft({section(0.25f), section(0.92f)}, false, false);
        site.mesh.Colored(kWhite).Loft({section(0.92f), section(1)}, false, false);
        site.mesh.Colored(deck).Polygon(section(1).points);
    });
}

/// Its deck is left clear for cargo.
void Ship(Site& site) {
    const Vec3 size = site.size;
    Hull(site, kRed, Color::Hex(0x9A6250));
    // The sides lean outwards to the deck, so the name hangs on an upright plane 0.05 beyond the
    // widest point. Zero height is fine, as the callback works from size.y itself.
    site.OnWalls({size.x + 0.1f, 0, size.z}, "lr", [&](float) {
        site.Lettering({0, size.y * 0.68f, 0}, {size.z * 0.4f, size.y * 0.3f}, site.text, kWhite);
    });
    site.Beam({0, size.y, size.z * 0.4f}, {0, size.y + 8, size.z * 0.4f}, 0.3f, kWhite);
    const Vec3 castle(size.x * 0.8f, 9, 8);
    // Everything after this is measured from the deck near the stern, so the mast, placed from the
    // hull's own origin, comes before it.
    const auto scope = site.mesh.Push({0, size.y, -size.z * 0.35f});
    site.Wall({}, castle, kWhite);
    site.Slab(kUp * castle.y, {size.x, 0.4f, castle.z + 1}, kWhite);
    site.Round({0, castle.y, -1}, {{1.6f, 0}, {1.4f, 3.2f}}, site.accent);
    // The dark rim of the funnel starts at the radius and height where the coloured part ends.
    site.Round({0, castle.y, -1}, {{1.4f, 3.2f}, {1.35f, 4}}, kTyre);
    site.OnWalls(castle, "fblr", [&](float width) {
        site.Pane({0, 7.8f, 0.05f}, {width * 0.9f, 1.2f});
        for (const float x : Bays(width, 2.2f))
            for (const float y : {2.6f, 5.2f})
                site.Pane({x, y, 0.05f}, {0.8f, 0.8f});
    });
}

void Boat(Site& site) {
    const Vec3 size = site.size;
    Hull(site, kIron, kWood);
    site.Block({0, size.y, -size.z * 0.15f}, {size.x * 0.6f, 1, size.z * 0.3f}, kWhite);
    // Slightly smaller than the block below, so that the glass stands on it with a narrow ledge
    // around.
    const Vec2 plan(size.x * 0.58f, size.z * 0.29f);
    Cabin(site, {0, size.y + 1, -size.z * 0.15f}, plan, plan * 0.9f, 0.9f, site.accent);
    site.Beam({0, size.y, size.z * 0.15f}, {0, size.y + 5, size.z * 0.15f}, 0.14f, kWhite);
}

} // namespace

std::vector<Kind> Vehicles() {
    // The first four rows give no size, as their builders do not read one.
    return {{"car", Car, 0xE2493B, 0xFBF6EA},
            {"truck", Truck, 0x3C78B4, 0xFBF6EA},
            {"bus", Bus, 0xE2493B, 0xFBEBC8},
            {"tractor", Tractor, 0x2F7FD0, 0xFBF6EA},
            {"ship", Ship, 0x27406B, 0xFFC93F, {14, 6, 70}},
            {"boat", Boat, 0x2F9C8F, 0xE2493B, {3.6f, 1.4f, 10}}};
}

} // namespace Bake::Kit
