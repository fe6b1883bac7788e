/*
 * Builds the man-made structures: raised decks, steps, walls, signs, poles and a fountain. The
 * builders work mostly from the site's size, and where a thing is to stop feet and bullets they
 * add that apart from its looks, often as a plainer box or ramp. Trim such as deck rails, wires
 * and flags is drawn only, with neither shadow nor collision. A platform also lays a floor for
 * later pieces to stand on, so it has to be placed before them.
 */
#include "Tools/Bake/World/Kit/Site.h"

#include <cmath>

namespace Bake::Kit {
namespace {

/// A deck on legs. Its `walls` get a low kerb rail that can be shot over.
void Platform(Site& site) {
    constexpr float kThickness = 0.45f;
    const Vec3 size = site.size, underside = kUp * (size.y - kThickness);
    const Vec2 plan = OnPlan(size);
    site.mesh.Colored(site.color).Loft({{Rectangle(underside, plan)}, {Rectangle(kUp * size.y, plan)}}, true, false);
    site.Deck(kUp * size.y, plan, site.accent);
    site.Solid(underside, {size.x, kThickness, size.z});
    if (size.y > 1) {
        // The corners of a slightly smaller rectangle serve as feet: 8 by 5 puts legs 3.8 and 2.3
        // from the middle. A brace runs from 1.2 down each leg to 1.2 inwards under the deck.
        for (const Vec3& foot : Rectangle({}, plan - 0.4f)) {
            site.Post(foot, foot + underside, 0.32f, site.color);
            site.Obstacle(foot, {0.32f, underside.y, 0.32f});
            site.Beam(foot + underside - kUp * 1.2f, foot + underside - Vec3(std::copysign(1.2f, foot.x), 0, 0), 0.14f,
                      site.color);
        }
        for (const float x : Bays(size.x, 2.2f))
            site.Beam(underside + Vec3(x, 0, -size.z / 2), underside + Vec3(x, 0, size.z / 2), 0.22f,
                      Lighter(site.color));
    }
    site.OnWalls(size, site.walls, [&](float width) {
        site.Beam({-width / 2, size.y + 0.45f, -0.1f}, {width / 2, size.y + 0.45f, -0.1f}, 0.08f, Lighter(site.color));
        for (const float x : Bays(width, 2.2f))
            site.Beam({x, size.y, -0.1f}, {x, size.y + 0.45f, -0.1f}, 0.08f, Lighter(site.color));
    });
    if (!site.text.empty()) {
        site.OnWalls(size, "fb", [&](float) {
            // The board grows with the text, so the letters keep a height of 0.66 / 1.19 = 0.55 at
            // any length; five letters make the board 3.7 wide.
            const float width = 0.62f * float(site.text.size()) + 0.6f;
            site.Slab({0, size.y - 1, 0.05f}, {width, 1, 0.1f}, Darker(site.color, 0.35f));
            site.Lettering({0, size.y - 0.5f, 0.13f}, {width - 0.4f, 0.66f}, site.text, kWhite);
        });
    }
}

/// Climbs from the front to the back; feet walk a ramp.
void Stairs(Site& site) {
    const Vec3 size = site.size;
    const auto steps = Bays(size.z, 0.75f);
    const float tread = size.z / float(steps.size()), rise = size.y / float(steps.size());
    for (const float z : steps) {
        // Half a rise above the ramp at the step's middle, which brings the last tread level with
        // the top. A height of 4.5 over 8 gives 11 steps with a rise of 0.41, the first at 0.41
        // and the last at 4.5.
        const float height = size.y * (0.5f - z / size.z) + rise / 2;
        site.Panel({0, height - rise / 2, z + tread / 2}, {size.x, rise}, Darker(site.color));
        site.mesh.Colored(site.color).Polygon(Rectangle({0, height, z}, {size.x, tread}));
    }
    for (const float side : kBothSides) {
        const auto scope = site.mesh.Push({side * size.x / 2, 0, 0});
        const float back = -size.z / 2, front = size.z / 2;
        site.mesh.Colored(site.accent).Extrude({{front, 0}, {front, 0.4f}, {back, size.y + 0.4f}, {back, 0}}, 0.2f);
    }
    // The ramp meets each tread at its back edge and is lower in front of it, so it stays below
    // the steps.
    site.Colliding([&] {
        site.mesh.Colored(site.color).Extrude({{size.z / 2, 0}, {-size.z / 2, size.y}, {-size.z / 2, 0}}, size.x);
    });
}

/// Runs along x, with a coping in the accent.
void GardenWall(Site& site) {
    const Vec3 size = site.size;
    site.Wall({}, size, site.color);
    site.Slab(kUp * size.y, {size.x + 0.1f, 0.14f, size.z + 0.2f}, site.accent);
    // Piers and coping add no collision, which stays a plain box of the given size.
    for (const float x : Bays(size.x, 5))
        site.Block({x, 0, 0}, {0.6f, size.y + 0.35f, size.z + 0.3f}, Lerp(site.color, site.accent, 0.4f));
}

/// Runs along x.
void Fence(Site& site) {
    const float half = site.size.x / 2, height = site.size.y;
    // Counts the spans, and there is one post more: length 12 gives 4 spans and posts at -6, -3,
    // 0, 3 and 6. The length has to be above 0 for the division below.
    const float posts = std::ceil(site.size.x / 3);
    for (float post = 0; post <= posts; ++post) {
        const float x = Lerp(-half, half, post / posts);
        site.mesh.Colored(Darker(site.color, 0.1f)).Cylinder({x, 0, 0}, {x, height + 0.15f, 0}, 0.12f, 0.09f, 3);
    }
    for (const float y : {height * 0.45f, height * 0.88f})
        site.Post({-half, y, 0}, {half, y, 0}, 0.14f, site.color);
    site.Obstacle({}, {site.size.x, height * 0.9f, 0.15f});
}

/// The height is that of the top of the board.
void Billboard(Site& site) {
    // The board's height follows from its width and the legs take what is left: 8 by 6 gives a
    // board 3.36 high on legs of 2.64. The height therefore has to be more than 0.42 of the width.
    const Vec3 board(site.size.x, site.size.x * 0.42f, 0.25f);
    const float legs = site.size.y - board.y;
    for (const float side : kBothSides)
        site.Wall({side * board.x * 0.3f, 0, 0}, {board.x * 0.035f, legs, 0.2f}, kIron);
    const auto scope = site.mesh.Push(kUp * legs);
    site.Slab({}, board, kWhite);
    site.Solid({}, board);
    site.OnWalls(board, "fb", [&](float width) {
        site.Panel({0, board.y / 2, 0.03f}, Vec2(width, board.y) - width * 0.04f, site.color, Lighter(site.color));
        site.Panel({0, board.y * 0.2f, 0.06f}, {width * 0.8f, board.y * 0.08f}, site.accent);
        site.Lettering({0, board.y * 0.58f, 0.06f}, {width * 0.86f, board.y * 0.48f}, site.text, site.accent);
    });
}

/// A line of flags or washing, hung along x between two poles.
void Bunting(Site& site) {
    const std::array colors{site.color, kYellow, site.accent, kWhite};
    const float half = site.size.x / 2;
    // The curve meets the full height at both poles and sags most in the middle, by 0.77 for a
    // length of 17. Flags hang from it, but the cord itself is not drawn.
    const auto cord = [&](float x) { return Vec3(x, site.size.y - 0.09f * half * (1 - x * x / (half * half)), 0); };
    std::size_t flag = 0;
    for (const float x : Bays(site.size.x, 0.8f))
        site.Sheet({cord(x - 0.36f), cord(x + 0.36f), cord(x) - kUp * 0.62f}, colors[flag++ % colors.size()]);
    for (const float side : kBothSides)
        site.Beam({side * half, 0, 0}, {side * half, site.size.y + 0.1f, 0}, 0.1f, kIron);
}

/// Its wires run forward to where the next pole of the row stands.
void TelegraphPole(Site& site) {
    const float top = site.size.y - 0.5f, span = site.size.z;
    site.Post({}, kUp * site.size.y, 0.24f, site.color);
    site.Obstacle({}, {0.24f, site.size.y, 0.24f});
    site.Slab(kUp * (top - 0.15f), {2.2f, 0.15f, 0.15f}, site.color);
    for (const float x : {-0.95f, 0.95f}) {
        const std::array<Vec3, 4> wire{
            {{x, top, 0}, {x, top - 0.6f, span / 3}, {x, top - 0.6f, span * 2 / 3}, {x, top, span}}};
        // A span of 0 leaves the wires out, which suits the last pole of a row.
        for (std::size_t i = 1; i < wire.size() && span > 0; ++i)
            site.Beam(wire[i - 1], wire[i], 0.04f, kIron);
    }
}

void Fountain(Site& site) {
    site.Colliding([&] { site.Round({}, {{2.9f, 0}, {2.9f, 0.6f}, {2.5f, 0.6f}}, site.color, 10); });
    // The water at 0.45 lies below the rim at 0.6 but above the stem's foot at 0.4, so no gap
    // shows under the stem.
    site.Round({}, {{2.5f, 0.6f}, {2.5f, 0.45f}, {0, 0.45f}}, site.accent, 10);
    site.Colliding([&] { site.Round({}, {{0.6f, 0.4f}, {0.3f, 1.6f}, {1.3f, 2.1f}}, site.color); });
    site.Round({}, {{1.3f, 2.1f}, {0.15f, 2.15f}, {0.1f, 2.9f}, {0.55f, 3.1f}, {0, 3.5f}}, Lighter(site.accent));
}

} // namespace

// A 0 in a size is a part that its builder does not read.
std::vector<Kind> Structures() {
    return {{"platform", Platform, 0x3F7F74, 0xB5B0A8, {8, 4.5f, 5}},
            {"stairs", Stairs, 0xCFC7B8, 0x3F7F74, {2.5f, 4.5f, 8}},
            {"wall", GardenWall, 0xB8624F, 0xE9E2D6, {10, 1.8f, 0.4f}},
            {"fence", Fence, 0xFBF6EA, 0, {12, 1.1f, 0}},
            {"billboard", Billboard, 0xE2493B, 0xFBF6EA, {8, 6, 0}},
            {"bunting", Bunting, 0xE2493B, 0x3FA7E0, {17, 7.5f, 0}},
            {"pole", TelegraphPole, 0x74503A, 0, {0, 7.5f, 20}},
            {"fountain", Fountain, 0xE3DACB, 0x5CC4EC}};
}

} // namespace Bake::Kit
