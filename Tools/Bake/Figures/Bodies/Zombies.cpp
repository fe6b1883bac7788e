/*
 * Builds the five undead from one ragged physique, which each function adjusts before it models
 * the body. Wounds, bones and torn clothes are painted on the trunk, then AddHead moves the mesh
 * to the head and PaintDeadFace draws the same lopsided face, mirrored for some of them. Finished
 * gives them common colours for whatever carries a tinted paint, while the glowing parts keep
 * their own.
 */
#include "Tools/Bake/Figures/Bodies/Body.h"
#include "Tools/Bake/Figures/Bodies/Cast.h"
#include "Tools/Bake/Figures/Bodies/Head.h"

namespace Bake {
namespace {

const Finish kMaw{0x3A1020};
const Finish kTeeth{0xF2EBC4};
const Finish kWound{0x9C2334};
const Finish kEyeGlow{0xFFF6B0, Paint::Glow};

// Returned by value, so a figure can change its copy, as the Widow does with hem and flare, and
// the others keep these defaults.
Physique Ragged(Vec2 sleeves, Vec2 trouserLegs) {
    return {.limbs = 0.92f,
            .sleeves = sleeves,
            .trouserLegs = trouserLegs,
            .rags = 0.04f,
            .hands = Hands::Claws,
            .shoes = 0x3B3238};
}

/// One eye bulging and one half shut over a slack jaw; `side` is where the big eye is.
void PaintDeadFace(const Canvas& face, float side, Finish eyes = kEyeGlow) {
    const Vec2 big(0.078f * side, 0.255f), small(-0.088f * side, 0.24f);
    face.Front(kSkin.Darker(0.42f), Oval(big, Vec2(0.075f)))
        .Front(eyes, Oval(big, Vec2(0.058f)), 2)
        .Front(kMaw, Bar(big - Vec2(0.01f * side, 0.005f), Vec2(0.026f), 45), 3)
        .Front(kSkin.Darker(0.42f), Oval(small, {0.06f, 0.056f}, 6))
        .Front(eyes,
               {small + Vec2(-0.042f * side, 0.022f), small + Vec2(0.044f * side, -0.002f),
                small + Vec2(0.018f * side, -0.035f), small + Vec2(-0.028f * side, -0.033f)},
               2)
        .Front(kMaw, Bar(small - Vec2(0, 0.01f), Vec2(0.02f), 45), 3)
        .Pair(kSkin.Darker(0.35f), {{0.006f, 0.19f}, {0.008f, 0.16f}, {0.03f, 0.158f}})
        .Front(kMaw, {{-0.1f * side, 0.12f},
                      {0.095f * side, 0.14f},
                      {0.11f * side, 0.066f},
                      {0.06f * side, 0.025f},
                      {-0.085f * side, 0.04f}})
        .Front(kWound, {{-0.09f * side, 0.06f}, {-0.04f * side, 0.05f}, {-0.065f * side, 0}}, 0.5f)
        .Front(kTeeth, Bar({0.045f * side, 0.116f}, {0.036f, 0.036f}, 6 * side), 2)
        .Front(kTeeth, Bar({-0.035f * side, 0.113f}, {0.034f, 0.026f}, 6 * side), 2)
        .Front(kTeeth, Bar({0.005f * side, 0.047f}, {0.03f, 0.03f}), 2);
}

void PaintStitches(const Canvas& face, Vec2 center) {
    // Darker keeps the paint, so the thread is a darker shade of whatever skin colour the model
    // gets.
    const Finish thread = kSkin.Darker(0.35f);
    face.Front(thread, Bar(center, {0.12f, 0.01f}));
    for (const float x : {-0.035f, 0.0f, 0.035f})
        face.Front(thread, Bar(center + Vec2(x, 0), {0.01f, 0.036f}, -12));
}

Model Finished(const MeshBuilder& mesh) {
    return FinishFigure(mesh, 0x8FBF6A, 0x8A6A9E, 0x4A4F66);
}

/// Still in his tie, with his brain showing.
Model Clerk() {
    MeshBuilder mesh;
    AddBody(mesh, Ragged({0.8f, 1.04f}, {0.13f, 0.28f}))
        .Front(0xD9D6C2, {{-0.095f, 1.285f}, {0, 0.93f}, {0.095f, 1.285f}})
        .Front(0xD0342C, {{0, 1.27f}, {-0.03f, 0.98f}, {0.012f, 0.93f}, {0.042f, 0.99f}}, 2)
        .Front(kWound, {{-0.17f, 0.91f}, {-0.06f, 0.88f}, {-0.13f, 0.79f}})
        .Back(kSkin, {{-0.1f, 1.15f}, {-0.04f, 0.95f}, {0.1f, 1.06f}});
    // No hair or hat follows, so the skull has to be closed. The two lobes of the brain are sunk
    // into it and rise past its top at 0.49.
    const Canvas face = AddHead(mesh, {.covered = false, .nose = 0});
    PaintDeadFace(face, 1);
    PaintStitches(face, {-0.08f, 0.335f});
    With(mesh, 0xF08FA8)
        .Sphere({-0.135f, 0.44f, 0.06f}, {0.1f, 0.1f, 0.16f}, 6, 3)
        .Sphere({-0.01f, 0.46f, 0.06f}, {0.1f, 0.1f, 0.16f}, 6, 3);
    return Finished(mesh);
}

/// In a hard hat and dungarees.
Model Builder() {
    const Finish hat = 0xF5B324;
    MeshBuilder mesh;
    Physique physique = Ragged(Vec2(1.06f), Vec2(0.13f));
    // These replace the values from Ragged and have to be set before AddBody reads them.
    physique.chest = physique.limbs = 1.08f;
    physique.belly = 1.16f;
    // The bib is painted in the trousers' finish and so changes colour with them. Its three pieces
    // share layer 1, which is fine as they look alike where they touch.
    AddBody(mesh, physique)
        .Front(kTrousers, {{-0.3f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.92f}, {-0.3f, 0.92f}})
        .Front(kTrousers, Bar({0, 1.01f}, {0.24f, 0.18f}))
        .Front(kTrousers, Bar({0.1f, 1.19f}, {0.05f, 0.2f}, -8))
        .Front(kWound, {{-0.14f, 1.19f}, {-0.03f, 1.17f}, {-0.1f, 1.11f}});
    PaintDeadFace(AddHead(mesh, {.jaw = 1.1f, .ears = false, .nose = 0}), -1);
    AddCrown(mesh, hat, {0.35f, 0.33f, 0.3f}, 1.16f, 0.55f);
    AddPeak(mesh, hat, 0.365f, 0.12f);
    return Finished(mesh);
}

/// In a torn dress, with lank hair.
Model Widow() {
    const Finish hair = 0x3A2C4A;
    MeshBuilder mesh;
    Physique physique = Ragged({1.08f, 1.3f}, Vec2(1));
    physique.chest = physique.belly = 0.88f;
    physique.limbs = 0.85f;
    physique.hem = 0.5f;
    physique.flare = 1.4f;
    AddBody(mesh, physique)
        .Front(kSkin, {{-0.1f, 1.285f}, {0.02f, 1.13f}, {0.16f, 1.285f}})
        .Front(kTrousers, Bar({0, 0.955f}, {0.6f, 0.068f}));
    PaintDeadFace(AddHead(mesh, {.jaw = 0.92f, .ears = false, .nose = 0}), 1);
    // The hair falls to 0.02 at the sides, well below the ears, which are left out. Both strands
    // take its finish and so come before the flower.
    AddCrown(mesh, hair, {0.36f, 0.02f, -0.03f}, 1.14f);
    mesh.Cylinder({-0.12f, 0.43f, 0.17f}, {-0.2f, 0.05f, 0.21f}, 0.085f, 0, 4, false);
    mesh.Cylinder({0.17f, 0.41f, 0.15f}, {0.23f, 0.0f, 0.16f}, 0.07f, 0, 4, false);
    With(mesh, 0xE8506E).Sphere({0.17f, 0.46f, 0.15f}, Vec3(0.07f), 5, 2);
    return Finished(mesh);
}

/// A crest of hair, and a waistcoat open on his ribs.
Model Punk() {
    MeshBuilder mesh;
    Physique physique = Ragged(Vec2(1.3f), {0.3f, 0.5f});
    physique.belly = 0.88f;
    const Canvas trunk = AddBody(mesh, physique);
    // Three layers build the open chest: bare skin, the dark hole on 2 and the ribs on 3. The
    // ribs, from 1.01 to 1.11, fit within the hole, which spans 0.945 to 1.175.
    trunk.Front(kSkin, {{-0.075f, 0.7f}, {0.075f, 0.7f}, {0.115f, 1.285f}, {-0.115f, 1.285f}})
        .Front(kMaw, Oval({0, 1.06f}, {0.09f, 0.115f}, 6), 2);
    for (const float y : {1.01f, 1.06f, 1.11f})
        trunk.Front(kTeeth, Bar({0, y}, {0.13f, 0.024f}), 3);
    PaintDeadFace(AddHead(mesh, {.covered = false, .nose = 0}), -1);
    // Here a Vec2 holds depth and height. Multiplying the depth by 1.9 fans the crest out: the
    // first spike leans from z = 0.14 to 0.266, the last from -0.16 to -0.304.
    for (const Vec2& spike : {Vec2(0.14f, 0.42f), Vec2(0.04f, 0.46f), Vec2(-0.07f, 0.45f), Vec2(-0.16f, 0.39f)})
        With(mesh, 0xF0388C).Cylinder({0, spike.y, spike.x}, {0, spike.y + 0.21f, 1.9f * spike.x}, 0.085f, 0, 4, false);
    return Finished(mesh);
}

/// Swollen with something that glows, whatever colour the rest of him is.
Model Bloated() {
    const Finish bile{0xFFB52E, Paint::Glow}, boil{0xFFE45C, Paint::Glow};
    MeshBuilder mesh;
    Physique physique = Ragged(Vec2(1.1f), Vec2(0.42f));
    physique.chest = 1.15f;
    physique.limbs = 1.3f;
    physique.hem = 0.85f;
    AddBody(mesh, physique);

    // Rings round the navel: the skin has split, and what shows is hottest in the middle.
    const auto ring = [](float z, float radius, std::optional<Color> color = {}) {
        Ring result{Ellipse({}, Vec2(radius), 10), Weights{Rig::kHips, Rig::kChest, 0.5f}, color};
        for (Vec3& point : result.points)
            point = {point.x, 0.87f - 0.85f * point.z, z};
        return result;
    };
    // Open at the front, where the glowing part starts from the very same ring, so that no seam
    // shows.
    With(mesh, kSkin).Loft({ring(-0.26f, 0.22f), ring(-0.08f, 0.39f), ring(0.16f, 0.41f)}, true, false);
    // Taken between the two lofts, so that the veins land on the glowing bulge and not on the skin
    // behind it.
    const std::size_t first = mesh.Triangles().size();
    With(mesh, bile)
        .Loft({ring(0.16f, 0.41f, Color::Hex(0xD8301A)), ring(0.38f, 0.27f, Color::Hex(0xFF9A24)),
               ring(0.48f, 0, Color::Hex(0xFFF59A))},
              false, false);
    const Finish vein = kSkin.Darker(0.6f);
    // Measured from the navel. The veins start at 0.42, just outside the bulge's radius of 0.41,
    // and are cut off at its edge.
    Canvas(mesh, first, {0, 0.87f})
        .Pair(vein, {{0.42f, 0.06f}, {0.15f, 0.02f}, {0.38f, 0.17f}})
        .Pair(vein, {{0.3f, -0.25f}, {0.09f, -0.1f}, {0.2f, -0.31f}});

    // Still in the body's space, so these heights count from the ground up; the boil on the scalp
    // comes after AddHead and counts from the chin.
    With(mesh, boil).Sphere({-0.13f, 1.22f, -0.18f}, Vec3(0.14f), 6, 3).Sphere({0.16f, 1.12f, -0.2f}, Vec3(0.1f), 5, 3);

    PaintDeadFace(AddHead(mesh, {.jaw = 1.22f, .covered = false, .ears = false, .nose = 0}), 1, bile);
    With(mesh, bile).Sphere({-0.13f, 0.44f, 0.08f}, Vec3(0.1f), 5, 3);
    return Finished(mesh);
}

} // namespace

// The keys have to differ: a map keeps one model for each and would silently drop a second.
Models Zombies() {
    return {{"zombie_clerk", Clerk()},
            {"zombie_builder", Builder()},
            {"zombie_widow", Widow()},
            {"zombie_punk", Punk()},
            {"zombie_bloated", Bloated()}};
}

} // namespace Bake
