/*
 * Lofts heads, hair and hats from rings of one common shape, and paints faces on them. Because
 * HeadRing gives the section for skull and crown alike, one part fits round another when its scale
 * is larger. AddHead has to run first: it moves the mesh to the chin, from where the other Add
 * functions measure. The canvas it returns goes to the paint functions, which stack their shapes
 * in layers.
 */
#include "Tools/Bake/Figures/Bodies/Head.h"

#include "Tools/Bake/Figures/Rig.h"

#include <cmath>

namespace Bake {
namespace {

const Vec3 kChin{0, Rig::kNeckY, 0.02f};
/// Heads are a little wider than they are high, which is friendlier.
constexpr float kCheeks = 1.06f;

} // namespace

// Six points run from front to back at +x, and their mirror images follow in reverse, which gives
// twelve in order round the head. A scale of 0 gathers them on the axis and so closes a loft in a
// point.
Ring HeadRing(float y, float scale) {
    // A rounded box, whose flat front is wide enough for both eyes.
    const std::array<Vec2, 6> half{
        {{0.15f, 0.2f}, {0.205f, 0.155f}, {0.228f, 0.06f}, {0.225f, -0.08f}, {0.175f, -0.175f}, {0.075f, -0.215f}}};
    Ring ring;
    for (const Vec2& point : half)
        ring.points.emplace_back(point.x * scale, y, point.y * scale);
    for (auto point = half.rbegin(); point != half.rend(); ++point)
        ring.points.emplace_back(-point->x * scale, y, point->y * scale);
    return ring;
}

Canvas AddHead(MeshBuilder& mesh, const Skull& skull) {
    std::vector<Ring> rings{HeadRing(0, 0.62f * skull.jaw), HeadRing(0.065f, 1), HeadRing(0.37f, 1)};
    for (Vec3& point : rings[0].points)
        point.z += 0.04f;
    for (Vec3& point : rings[1].points)
        point.x *= 0.92f * skull.jaw;
    // A covered skull stays open above 0.37, so hair or a hat has to reach at least that far down.
    if (!skull.covered)
        rings.insert(rings.end(), {HeadRing(0.45f, 0.84f), HeadRing(0.49f, 0)});

    // The index is taken before the loft, and the canvas is made before ears and nose are added,
    // so that paint falls on the skull alone.
    const std::size_t first = mesh.Triangles().size();
    With(mesh, skull.finish).Smooth().OnBone(Rig::kHead).Move(kChin).Scale({kCheeks, 1, 1}).Loft(rings, true, false);
    const Canvas face(mesh, first, Vec2(kChin));
    if (skull.ears)
        BothSides(mesh, [&] {
            With(mesh, skull.finish.Darker(0.92f)).Sphere({0.228f, 0.2f, 0}, {0.055f, 0.065f, 0.045f}, 4, 2);
        });
    if (skull.nose > 0)
        With(mesh, skull.finish.Darker(0.93f))
            .Sphere({0, 0.165f, 0.2f}, Vec3(0.045f, 0.045f, 0.06f) * skull.nose, 4, 2);
    return face;
}

void AddCrown(MeshBuilder& mesh, Finish finish, Hairline line, float bulk, float top) {
    Ring edge = HeadRing(0, Lerp(1.0f, bulk, 0.6f));
    // The height depends on how far forward a point lies. With 0.22 at the side and 0.09 at the
    // back, the points between get (0.22 + 2 * 0.09) / 3 = 0.133, which softens the step.
    for (Vec3& point : edge.points)
        point.y = point.z > 0.14f    ? line.front
                  : point.z > 0      ? line.side
                  : point.z > -0.14f ? (line.side + 2 * line.back) / 3
                                     : line.back;
    edge.color = finish.Darker(0.82f).color;
    // Keeps the widest ring at least 0.03 above the front edge. `top` has to be higher still, or
    // the crown would fold into itself.
    const float widest = std::max(0.39f, line.front + 0.03f);
    // Closes the gap under the edge. At the default bulk the edge has a scale of 1.06, and 0.8 *
    // 1.06 = 0.85 lies inside the skull.
    Ring lining = edge;
    for (Vec3& point : lining.points)
        point *= Vec3(0.8f, 1, 0.8f);
    With(mesh, finish)
        .Loft({lining, edge}, false, false)
        .Loft(
            {edge, HeadRing(widest, bulk), HeadRing(Lerp(widest, top, 0.75f), 0.78f * bulk), HeadRing(top + 0.01f, 0)},
            false, false);
}

void AddBand(MeshBuilder& mesh, Finish finish, float low, float high, float scale) {
    With(mesh, finish).Loft({HeadRing(low, scale), HeadRing(high, scale)}, false, false);
}

void AddPeak(MeshBuilder& mesh, Finish finish, float y, float length) {
    const auto scope = mesh.Push({0, y, 0.19f}, {14, 0, 0});
    With(mesh, finish).Smooth(false).Turn({0, 0, 90});
    mesh.Extrude({{-0.03f, -0.2f},
                  {0.75f * length, -0.17f},
                  {length, -0.08f},
                  {length, 0.08f},
                  {0.75f * length, 0.17f},
                  {-0.03f, 0.2f}},
                 0.024f);
}

void AddBrim(MeshBuilder& mesh, Finish finish, float y, float scale, float curl) {
    Ring rim{Ellipse(kUp * y, Vec2(0.225f * scale), 12)};
    // The square leaves front and back level and lifts both sides by the full curl: 0.08 raises a
    // brim at 0.38 to 0.46 there.
    for (Vec3& point : rim.points)
        point.y += curl * std::pow(point.x / (0.225f * scale), 2.0f);
    const auto inner = [](float height) { return Ring{Ellipse(kUp * height, Vec2(0.19f), 12)}; };
    With(mesh, finish.Darker()).Loft({inner(y - 0.02f), rim}, false, false);
    With(mesh, finish).Loft({rim, inner(y + 0.025f)}, false, false);
}

void PaintEyes(const Canvas& face, const Eyes& eyes) {
    face.Pair(kWhite, Oval({0.088f, 0.24f}, {0.05f, eyes.height}))
        .Pair(eyes.iris, Oval({0.082f, 0.238f}, {eyes.pupil, 1.25f * eyes.pupil}), 2)
        .Pair(eyes.brows,
              Bar({0.088f, 0.245f + eyes.height + (eyes.frown < 0 ? 0.025f : 0)}, {0.115f, 0.03f}, eyes.frown), 3);
    // Both glints sit 0.008 towards +x from the middle of the iris, as a single light would put
    // them. Pair would mirror them and spoil that.
    for (const float x : {-0.074f, 0.09f})
        face.Front({0xFFFFFF, Paint::Glow}, Bar({x, 0.25f}, Vec2(0.45f * eyes.pupil), 45), 3);
}

void PaintGrin(const Canvas& face) {
    face.Front(0x7A2E2E, {{-0.07f, 0.112f}, {-0.04f, 0.072f}, {0.035f, 0.07f}, {0.08f, 0.122f}})
        .Front(kWhite, {{-0.06f, 0.107f}, {-0.045f, 0.088f}, {0.048f, 0.09f}, {0.067f, 0.115f}}, 2);
}

} // namespace Bake
