/*
 * Builds the blocks of a town, from huts and shops to skyscrapers. Most start with FlatRoofed for
 * the walls, rim, roof and solid box, then hang flat panels, panes and ledges on chosen walls
 * through OnWalls, which hands the callback the width of a wall to divide into bays. A house picks
 * a doorway or a shop front by whether the site has a text, and then adds its upper storeys.
 * TownBuildings() lists the builders by name with their colours and sizes.
 */
#include "Tools/Bake/World/Kit/Site.h"

#include <algorithm>

namespace Bake::Kit {
namespace {

constexpr float kGroundStorey = 4;
constexpr float kStorey = 3;
// The wished width of a bay; Bays turns it into the centres of the windows along a wall.
constexpr float kBay = 2.9f;

/// Walls under a flat roof whose rim is low enough to step over.
void FlatRoofed(Site& site, Color roof, Color rim) {
    const Vec3 size = site.size;
    const Vec2 plan = OnPlan(size);
    // The outset counts for each side, hence twice over the whole plan. A negative one draws the
    // ring inwards.
    const auto ring = [&](float height, float outset) { return Ring{Rectangle(kUp * height, plan + 2 * outset)}; };
    site.mesh.Colored(site.color).Loft({ring(0, 0), ring(size.y - 0.5f, 0)}, false, false);
    // The rim flares out by 0.3, rises 0.2 above the roof, turns in and drops to roof level. On a
    // house 10.5 high it starts at 10, peaks at 10.7 and ends at 10.5.
    site.mesh.Colored(rim).Loft({ring(size.y - 0.5f, 0), ring(size.y - 0.15f, 0.3f), ring(size.y + 0.2f, 0.3f),
                                 ring(size.y + 0.2f, -0.2f), ring(size.y, -0.2f)},
                                false, false);
    // The lofts have no lids, so the deck closes the building. Its plan is 0.4 smaller to meet the
    // inner ring, which is set in by 0.2 on each side.
    site.Deck(kUp * size.y, plan - 0.4f, roof);
    // One plain box up to the roof; the rim is not part of it.
    site.Solid({}, size);
}

/// A moulding that juts from a wall, its top at `top`. The ends of a shallow one are too small to need closing.
void Ledge(Site& site, Vec3 top, float width, float depth, Color paint) {
    // The cross-section is a triangle: the wall, `depth` out and `depth` down. A porch 0.6 deep
    // gets closed ends, a sill 0.22 deep does not.
    const Vec3 left = top - kRight * (width / 2), right = top + kRight * (width / 2);
    const Vec3 out = kForward * depth, down = kUp * -depth;
    site.mesh.Colored(paint).Loft({{{left, left + out, left + down}}, {{right, right + out, right + down}}},
                                  depth > 0.3f, depth > 0.3f);
}

void Awning(Site& site, float width) {
    const auto stripes = Bays(width, 1.1f);
    // Taken from the number of stripes rather than the wished 1.1, so that they fill the width
    // exactly. Eight stripes over 9.6 would each be 1.2 wide.
    const float half = width / float(stripes.size()) / 2;
    bool isPale = false;
    for (const float x : stripes) {
        const Color cloth = isPale ? kWhite : site.accent;
        site.mesh.Colored(cloth).Quad({x - half, 2.5f, 1.4f}, {x + half, 2.5f, 1.4f}, {x + half, 3.1f, 0},
                                      {x - half, 3.1f, 0});
        site.Panel({x, 2.37f, 1.4f}, {2 * half, 0.26f}, cloth);
        isPale = !isPale;
    }
    const float end = width / 2;
    // The underside, wound the other way so that it faces down. Its front edge ends at 2.3, just
    // behind the hanging cloth, which reaches down to 2.24 and hides it.
    site.mesh.Colored(site.accent).Quad({-end, 3.1f, 0}, {end, 3.1f, 0}, {end, 2.3f, 1.38f}, {-end, 2.3f, 1.38f});
    for (const float x : {-end, end}) {
        site.Sheet({{x, 2.24f, 1.4f}, {x, 2.5f, 1.4f}, {x, 3.1f, 0}, {x, 2.5f, 0}}, site.accent);
    }
}

/// Juts out over the pavement, since a street is mostly seen from along its length.
void BladeSign(Site& site, float x) {
    // Each character takes 0.85 of height, plus 0.3 of margin. A text of four makes a sign 3.7
    // high.
    const float height = 0.85f * float(site.text.size()) + 0.3f;
    const auto scope = site.mesh.Push({x, kGroundStorey + 0.5f, 0.7f});
    site.Slab({}, {0.2f, height, 1.1f}, site.accent);
    // The box for the letters is 0.06 wider than the board, which lifts them 0.03 off either face.
    site.OnWalls({0.26f, height, 1}, "lr", [&](float) {
        // Letters run downwards from the top, one byte of the text at a time.
        for (std::size_t i = 0; i < site.text.size(); ++i)
            site.Lettering({0, height - 0.58f - 0.85f * float(i), 0}, {0.7f, 0.66f}, site.text.substr(i, 1), kWhite);
    });
}

void ShopFront(Site& site, float width) {
    site.Panel({0, 1.55f, 0.03f}, {width - 0.8f, 3.1f}, Darker(site.accent, 0.45f));
    const auto bays = Bays(width - 1.2f, 2.2f);
    for (const float x : bays) {
        // The entrance takes the middle bay, or the one just past the middle if their number is
        // even. Comparing floats exactly works here because x is a copy from the same list.
        if (x == bays[bays.size() / 2])
            site.Window({x, 1.2f, 0.03f}, {1, 2.1f});
        else
            site.Pane({x, 1.6f, 0.06f}, {1.8f, 1.8f});
    }
    Awning(site, width - 1.4f);
    site.Panel({0, 3.52f, 0.05f}, {width * 0.6f, 0.74f}, kWhite);
    site.Lettering({0, 3.52f, 0.09f}, {width * 0.55f, 0.54f}, site.text, Darker(site.accent));
    // The sign starts half a unit above the ground storey, so this leaves 0.2 free below the roof
    // line. A house 10.5 high has room for six characters, not seven.
    if (site.size.y > kGroundStorey + 1 + 0.85f * float(site.text.size()))
        BladeSign(site, width / 2 - 0.25f);
}

void Doorway(Site& site, float width) {
    const auto bays = Bays(width, kBay);
    for (const float x : bays) {
        // The same middle bay rule as in ShopFront; the other bays get windows and the door is
        // built below.
        if (x != bays[bays.size() / 2]) {
            site.Window({x, 2, 0.02f}, {1.2f, 1.6f});
            continue;
        }
        site.Panel({x, 1.4f, 0.05f}, {1.7f, 2.8f}, kWhite);
        site.Panel({x, 1.25f, 0.08f}, {1.25f, 2.5f}, Darker(site.accent), site.accent);
        site.Pane({x, 1.9f, 0.11f}, {0.7f, 0.7f});
        // Deep enough for Ledge to close its ends, this makes a small porch over the door.
        Ledge(site, {x, 3.2f, 0}, 2.2f, 0.6f, site.accent);
    }
}

void UpperStoreys(Site& site, float width, bool isFront) {
    // Drawn once for the whole front, so either all of its windows have shutters or none.
    const bool hasShutters = isFront && site.Chance(0.5f);
    // `y` is the middle of a window and needs 1.4 of wall above it. A house 10.5 high gets rows at
    // 5.4 and 8.4; the next, at 11.4, is past the roof.
    for (float y = kGroundStorey + 1.4f; y + 1.4f < site.size.y; y += kStorey) {
        for (const float x : Bays(width - 0.6f, isFront ? kBay : kBay * 1.25f)) {
            if (hasShutters)
                site.Panel({x, y, 0.015f}, {2.2f, 1.6f}, Darker(site.accent, 0.1f));
            if (isFront)
                site.Window({x, y, 0}, {1.1f, 1.6f});
            else
                site.Pane({x, y, 0.04f}, {1.2f, 1.7f});
            if (isFront && site.Chance(0.12f))
                site.Slab({x, y - 1.1f, 0.3f}, {1.5f, 0.45f, 0.6f}, site.Chance(0.5f) ? Color::Hex(0x5FA84B) : kSteel);
        }
        // One sill runs under the whole row, so it is built once for each storey and not for each
        // window.
        if (isFront)
            Ledge(site, {0, y - 0.95f, 0}, width - 0.5f, 0.22f, Lighter(site.color, 0.6f));
    }
}

/// With a text it is a shop.
void House(Site& site) {
    FlatRoofed(site, Color::Hex(0x8F8C9C), Lighter(site.color, 0.7f));
    // One wall at a time, because the callback learns the width but not which wall it is on. Walls
    // left out of site.walls stay bare, and without an 'f' there is no door or shop front.
    for (const char wall : site.walls) {
        site.OnWalls(site.size, {&wall, 1}, [&](float width) {
            site.Panel({0, 0.4f, 0.015f}, {width, 0.8f}, Darker(site.color, 0.3f));
            // The else below belongs to this test, as the loop in between holds no if of its own.
            if (wall != 'f')
                for (const float x : Bays(width - 0.6f, kBay * 1.25f))
                    site.Pane({x, 2.1f, 0.04f}, {1.5f, 1.6f});
            else if (site.text.empty())
                Doorway(site, width);
            else
                ShopFront(site, width);
            UpperStoreys(site, width, wall == 'f');
        });
    }
}

/// A tall block that is played on top of, so only its upper storeys have windows. The accent is its roof.
void Tenement(Site& site) {
    FlatRoofed(site, site.accent, Lighter(site.color, 0.55f));
    site.OnWalls(site.size, "fblr", [&](float width) {
        // Rows are counted from the roof down and stop 13 below it, or at 2 on a low block. At 24
        // high they fall at 21.8, 18.8, 15.8 and 12.8.
        for (float y = site.size.y - 2.2f; y > std::max(2.0f, site.size.y - 13); y -= kStorey)
            for (const float x : Bays(width - 1, 3.3f))
                site.Pane({x, y, 0.05f}, {1.5f, 1.7f});
    });
}

void Skyscraper(Site& site) {
    // Braces fix the order of the two draws, width before height; round brackets would leave it to
    // the compiler. From 20 by 60 this gives a width of 16 to 22 and a height of 39 to 66.
    const Vec3 body = site.size * Vec3{site.random.Float(0.8f, 1.1f), site.random.Float(0.65f, 1.1f), 1};
    const Vec3 crown = body * Vec3(0.62f, site.random.Float(0.06f, 0.22f), 0.62f);
    site.Block({}, body, site.color);
    site.Block(kUp * body.y, crown, Lighter(site.color, 0.15f));
    // Four towers in ten carry a four-sided spike, a quarter as high as the body.
    if (site.Chance(0.4f))
        site.Round(kUp * (body.y + crown.y), {{crown.x * 0.2f, 0}, {0, body.y * 0.25f}}, kSteel, 4);
    // Bands of glass crossed by piers make a grid of windows for few triangles.
    const float pierPitch = site.random.Float(3, 6);
    // The back gets no glass. The piers stand at 0.4, in front of the glass at 0.2, and so cut
    // each long band into windows. A body 60 high has ten bands, from 57 down to 21.
    site.OnWalls(body, "flr", [&](float width) {
        for (float y = body.y - 3; y > body.y * 0.3f; y -= 4)
            site.Pane({0, y, 0.2f}, {width * 0.88f, 2});
        for (const float x : Bays(width * 0.88f, pierPitch))
            site.Panel({x, body.y / 2, 0.4f}, {pierPitch * 0.3f, body.y}, site.color);
    });
}

/// The head of a staircase, a kiosk or a site office.
void Hut(Site& site) {
    FlatRoofed(site, Darker(site.color, 0.3f), Lighter(site.color, 0.6f));
    // Front and back both get a door, with the text across it, while the sides have windows.
    site.OnWalls(site.size, "fb", [&](float) {
        site.Panel({0, 1.1f, 0.03f}, {1.3f, 2.2f}, kWhite);
        site.Panel({0, 1.02f, 0.06f}, {1.05f, 2.04f}, Darker(site.accent), site.accent);
        site.Lettering({0, 1.6f, 0.09f}, {0.9f, 0.3f}, site.text, kWhite);
    });
    site.OnWalls(site.size, "lr", [&](float width) {
        for (const float x : Bays(width, 2.6f))
            site.Window({x, 1.6f, 0}, {1.2f, 0.8f});
    });
}

void Adobe(Site& site) {
    FlatRoofed(site, Darker(site.color, 0.08f), Lighter(site.color, 0.25f));
    site.OnWalls(site.size, site.walls, [&](float width) {
        site.Panel({0, 0.35f, 0.015f}, {width, 0.7f}, Lerp(site.color, Color::Hex(0xA8502F), 0.55f));
        const auto bays = Bays(width - 0.6f, 2.8f);
        for (const float x : bays) {
            // A beam end juts 0.7 from the wall above each bay, with four sides to keep it cheap.
            site.mesh.Colored(kDarkWood).Cylinder({x, site.size.y - 0.75f, 0}, {x, site.size.y - 0.75f, 0.7f}, 0.14f,
                                                  0.14f, 4);
            for (float y = 1.8f; y + 1.4f < site.size.y; y += kStorey) {
                // Just the first row lies below kStorey, so each wall in site.walls gets one door,
                // in its middle bay. At 4 high there is one row, at 1.8; at 3 high there would be
                // neither door nor window.
                if (y < kStorey && x == bays[bays.size() / 2]) {
                    site.Panel({x, 0.9f, 0.04f}, {1.3f, 1.8f}, Darker(site.accent), site.accent);
                    site.Disc({x, 1.8f, 0.04f}, 0.7f, site.accent);
                } else {
                    site.Window({x, y, 0}, {0.75f, 0.95f}, site.accent);
                }
            }
        }
    });
}

} // namespace

std::vector<Kind> TownBuildings() {
    // The skyscraper's accent is 0 because its builder does not read it.
    return {{"house", House, 0xE8956B, 0x2F8F83, {11, 10.5f, 10}},
            {"tenement", Tenement, 0xB8624F, 0x9A93A6, {24, 24, 24}},
            {"skyscraper", Skyscraper, 0x9DB4D6, 0, {20, 60, 20}},
            {"hut", Hut, 0xD9CDB8, 0x3C78B4, {4, 3, 4}},
            {"adobe", Adobe, 0xEBC08C, 0x2FA3A0, {9, 4, 8}}};
}

} // namespace Bake::Kit
