/*
 * Builds the cover models: a tall and a low piece in concrete, crates and sandbags, and a
 * one-sided shield. Each builder fills its own MeshBuilder from the ground up, around the origin,
 * and CoverPieces returns the results by name for BakeFigures to write. kTall and kLow set the
 * main sizes, so the styles stay close to one another, though a foot or a bag may stand out a
 * little.
 */
#include "Tools/Bake/Figures/Cover.h"

#include "Engine/Math/Random.h"
#include "Tools/Bake/Figures/Bodies/Shapes.h"

namespace Bake {
namespace {

/// Narrow and close to the figure, so that it hides little and no line of fire can touch it.
const Vec3 kTall{0.9f, 1.85f, 0.24f};
/// Below the muzzle of a figure that stands up behind it.
const Vec3 kLow{1.5f, 0.85f, 0.4f};

const Finish kConcrete{0xC4C2BC};
const Finish kTimber{0xD29A54};

// Stripes repeat every 0.28 and each spans 0.26, so a width of 0.28n - 0.02 ends flush with the
// last one. For 0.82 they start at -0.41, -0.13 and 0.15, and the third ends at 0.41. The small
// slack in the loop test keeps rounding from dropping that last stripe.
void PaintWarning(const Canvas& canvas, float width, float y, Finish ground, Finish stripes) {
    const float half = width / 2, low = y - 0.09f, high = y + 0.09f;
    const Outline band{{-half, low}, {half, low}, {half, high}, {-half, high}};
    canvas.Front(ground, band).Back(ground, band);
    for (float x = -half; x + 0.25f < half + 0.01f; x += 0.28f) {
        const Outline stripe{{x, low}, {x + 0.14f, low}, {x + 0.26f, high}, {x + 0.12f, high}};
        canvas.Front(stripes, stripe, 2).Back(stripes, stripe, 2);
    }
}

void PaintPocks(const Canvas& canvas, const std::vector<Vec2>& places) {
    for (const Vec2& place : places)
        canvas.Front(kConcrete.Darker(0.6f), Oval(place, Vec2(0.03f), 5))
            .Back(kConcrete.Darker(0.6f), Oval(place, Vec2(0.03f), 5));
}

Model ConcreteWall() {
    MeshBuilder mesh;
    With(mesh, kConcrete).BevelledBox(kUp * (kTall.y / 2), kTall, 0.035f);
    const Canvas canvas(mesh, 0);
    PaintWarning(canvas, 0.82f, 1.6f, 0xFFC451, 0x2C3140);
    PaintPocks(canvas, {{0.25f, 1.2f}, {0.31f, 1.05f}, {-0.22f, 0.7f}, {-0.3f, 1.33f}});
    // The foot narrows to a depth of 0.26, still 0.01 proud of each wall face, so the two never
    // share a plane.
    With(mesh, kConcrete.Darker(0.85f)).TaperedBox({}, {0.94f, 0.36f}, kUp * 0.22f, {0.92f, 0.26f});
    return {{mesh.Build("cover")}};
}

Model ConcreteBarrier() {
    MeshBuilder mesh;
    const auto ring = [](float y, float length, float depth) {
        return Ring{Rectangle(kUp * y, {length, depth}, 0.025f)};
    };
    // The profile keeps its full depth of 0.4 up to 0.14, slopes in to 0.24 at 0.34, then rises
    // almost straight to the top. The warning band, from 0.57 to 0.75, lies wholly on that steep
    // upper part.
    With(mesh, kConcrete)
        .Loft({ring(0, kLow.x, kLow.z), ring(0.14f, kLow.x, kLow.z), ring(0.34f, kLow.x, 0.24f),
               ring(kLow.y - 0.03f, kLow.x, 0.2f), ring(kLow.y, kLow.x - 0.05f, 0.15f)});
    const Canvas canvas(mesh, 0);
    PaintWarning(canvas, 1.38f, 0.66f, kWhite, 0xE8503C);
    PaintPocks(canvas, {{0.5f, 0.46f}, {0.4f, 0.41f}, {-0.45f, 0.44f}});
    // Dark blocks stand 0.005 proud of the base on either face and so read as slots, with no hole
    // cut.
    for (const float x : {-0.42f, 0.42f})
        With(mesh, kConcrete.Darker(0.35f)).Box({x, 0.04f, 0}, {0.24f, 0.08f, kLow.z + 0.01f});
    return {{mesh.Build("cover")}};
}

void AddCrate(MeshBuilder& mesh, Vec3 foot, Vec3 size, Finish wood) {
    constexpr float kBatten = 0.08f;
    // The foot is the middle of the underside. Moving the origin up by half the height lets the
    // parts below be placed about the crate's centre, until the scope ends.
    const auto scope = mesh.Push(foot + kUp * (size.y / 2));
    With(mesh, wood.Darker(0.78f)).Box({}, size - 0.04f);
    With(mesh, wood);
    // Depths step back to keep faces out of one plane: the uprights are full depth, the rails
    // 0.003 behind them, the diagonal 0.008 and the dark panel 0.02.
    for (const float side : {-0.5f, 0.5f}) {
        mesh.Box({side * (size.x - kBatten), 0, 0}, {kBatten, size.y, size.z});
        mesh.Box({0, side * (size.y - kBatten), 0}, {size.x - 2 * kBatten, kBatten, size.z - 0.006f});
    }
    // The diagonal joins opposite corners of the opening inside the frame. A crate of 0.9 by 0.7
    // leaves 0.74 by 0.54, so the batten is about 0.92 long and turned about 36 degrees.
    const Vec2 inner = Vec2(size) - 2 * kBatten;
    mesh.Turn({0, 0, glm::degrees(std::atan2(inner.y, inner.x))})
        .Box({}, {glm::length(inner), kBatten, size.z - 0.016f});
}

Model CrateStack() {
    MeshBuilder mesh;
    AddCrate(mesh, {}, {kTall.x, 0.7f, kTall.z}, kTimber);
    AddCrate(mesh, {0.01f, 0.7f, 0}, {0.84f, 0.62f, kTall.z}, 0x7E9458);
    // The top crate takes whatever height is left, 0.53, so the stack ends exactly at kTall.y.
    AddCrate(mesh, {0, 1.32f, 0}, {0.88f, kTall.y - 1.32f, kTall.z}, kTimber.Darker(0.92f));
    return {{mesh.Build("cover")}};
}

Model CrateRow() {
    MeshBuilder mesh;
    // The two lower crates span -0.75 to 0.09 and 0.11 to 0.75: the full kLow.x, with a gap of
    // 0.02 between them.
    AddCrate(mesh, {-0.33f, 0, 0}, {0.84f, kLow.y, kLow.z}, kTimber);
    AddCrate(mesh, {0.43f, 0, 0}, {0.64f, 0.44f, kLow.z}, kTimber.Darker(0.9f));
    AddCrate(mesh, {0.42f, 0.44f, 0}, {0.6f, 0.39f, 0.36f}, 0x7E9458);
    return {{mesh.Build("cover")}};
}

/// Laid like bricks, with half bags to square off every other course.
void AddSandbags(MeshBuilder& mesh, Vec3 size, int across, int courses) {
    // The fixed seed gives the same bags on each call. Each bag takes three draws, so adding or
    // moving one changes all the bags after it.
    RandomStream random(7);
    const Vec2 bag(size.x / float(across), size.y / float(courses));
    With(mesh, 0x6B5A3A).Box(kUp * (size.y / 2 - 0.04f), size - Vec3(0.14f, 0.08f, 0.12f)).Smooth();
    for (int course = 0; course < courses; ++course)
        for (float start = course % 2 ? -0.5f : 0; start < float(across); ++start) {
            // Clamping cuts the bags that overhang an end. With two across, an odd course starts
            // at -0.5, 0.5 and 1.5, which gives a half bag, a whole one and a half.
            const float from = std::max(0.0f, start), to = std::min(float(across), start + 1);
            const Vec3 center((from + to) / 2 * bag.x - size.x / 2, (float(course) + 0.5f) * bag.y, 0);
            const auto scope = mesh.Push(center, {0, random.Float(-4, 4), random.Float(-3, 3)});
            With(mesh, Finish(0xE0C48A).Darker(random.Float(0.82f, 1)));
            // The extra 0.02 makes neighbours overlap, which hides the seams between them.
            mesh.BevelledBox({}, {(to - from) * bag.x + 0.02f, bag.y + 0.02f, size.z}, 0.065f);
        }
}

Model SandbagWall() {
    MeshBuilder mesh;
    AddSandbags(mesh, {kTall.x, 1.0f, kTall.z + 0.04f}, 2, 4);
    // AddSandbags leaves smoothing on, which would round the shading of the flat planks.
    mesh.Smooth(false);
    // The planks are 0.255 high and 0.27 apart, which leaves gaps of 0.015. The test on y picks
    // out the middle one for a darker tone.
    for (const float y : {1.14f, 1.41f, 1.68f})
        With(mesh, kTimber.Darker(y > 1.3f && y < 1.5f ? 0.8f : 0.92f)).Box(kUp * y, {kTall.x, 0.255f, 0.12f});
    BothSides(mesh, [&] { With(mesh, kTimber.Darker(0.6f)).Box({0.33f, 1.4f, 0}, {0.1f, 0.9f, 0.2f}); });
    return {{mesh.Build("cover")}};
}

/// Collides in place of the top of tall cover. It has only a front, so it stops shots that come in and none that go
/// out.
Model Shield() {
    MeshBuilder mesh;
    const float x = kTall.x / 2, z = kTall.z / 2;
    // The corners run anticlockwise as seen from +z. Their order decides which side is the front,
    // so reversing it would stop the wrong shots.
    mesh.Quad({-x, 0, z}, {x, 0, z}, {x, kTall.y, z}, {-x, kTall.y, z});
    return {{mesh.Build("shield")}};
}

Model SandbagRow() {
    MeshBuilder mesh;
    AddSandbags(mesh, kLow, 3, 4);
    return {{mesh.Build("cover")}};
}

} // namespace

Models CoverPieces() {
    return {{"cover_tall_concrete", ConcreteWall()},
            {"cover_low_concrete", ConcreteBarrier()},
            {"cover_tall_crates", CrateStack()},
            {"cover_low_crates", CrateRow()},
            {"cover_tall_sandbags", SandbagWall()},
            {"cover_low_sandbags", SandbagRow()},
            {"cover_shield", Shield()}};
}

} // namespace Bake
