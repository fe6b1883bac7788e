/*
 * Builds three enemies who differ in shape and face but get the same three body colours from
 * Finished, where a change reaches the whole gang. Each function paints the trunk, then moves to
 * the head with AddHead, covers or masks the face and ends in Finished. What is painted black, red
 * or white keeps its own colour.
 */
#include "Tools/Bake/Figures/Bodies/Body.h"
#include "Tools/Bake/Figures/Bodies/Cast.h"
#include "Tools/Bake/Figures/Bodies/Head.h"

namespace Bake {
namespace {

const Finish kBlack{0x2A2B36};
const Finish kGangRed{0xE0302A};
const Eyes kGlare{.frown = 24, .height = 0.04f, .pupil = 0.021f};

Model Finished(const MeshBuilder& mesh) {
    return FinishFigure(mesh, 0xE0A880, 0xA82C2C, 0x30323E);
}

/// In a balaclava and a flak vest.
Model Raider() {
    MeshBuilder mesh;
    const Canvas trunk = AddBody(mesh, {.chest = 1.08f, .sleeves = Vec2(0.7f), .gloves = kBlack, .shoes = kBlack});
    const Outline vest{{-0.2f, 0.82f}, {0.2f, 0.82f}, {0.16f, 1.285f}, {-0.16f, 1.285f}};
    trunk.Front(kBlack, vest).Back(kBlack, vest).Pair(0x8C8468, Bar({0.065f, 1.0f}, {0.095f, 0.13f}), 2);

    const Canvas face = AddHead(mesh, {.finish = kBlack, .covered = false, .ears = false, .nose = 0.9f});
    // Half a layer lifts the bare skin off the black wool but keeps it under the whites of the
    // eyes, which PaintEyes puts on layer 1.
    face.Front(kSkin,
               {{-0.17f, 0.22f}, {-0.13f, 0.185f}, {0.13f, 0.185f}, {0.17f, 0.22f}, {0.17f, 0.3f}, {-0.17f, 0.3f}},
               0.5f)
        .Front(kGangRed, Oval({0, 0.095f}, {0.065f, 0.03f}, 6))
        .Front(kWhite, Bar({0, 0.095f}, {0.075f, 0.022f}), 2);
    PaintEyes(face, kGlare);
    return Finished(mesh);
}

/// With a scarf over his face and a cartridge belt.
Model Bandit() {
    MeshBuilder mesh;
    const Canvas trunk = AddBody(mesh, {.belly = 1.08f, .sleeves = Vec2(1.04f), .gloves = kBlack});
    // Front and Back take the same outline, not a mirrored one. The belt is therefore high at +x
    // on both, and its ends meet at the sides.
    trunk.Front(0x4A3428, Bar({0, 1.02f}, {0.7f, 0.09f}, 45)).Back(0x4A3428, Bar({0, 1.02f}, {0.7f, 0.09f}, 45));
    // The centres climb by as much as they move sideways, which follows the belt's 45 degrees. The
    // bars are taller than wide, so the same turn lays them across it.
    for (const float along : {-0.06f, -0.02f, 0.02f, 0.06f})
        trunk.Front(0xFFC451, Bar({along, 1.03f + along}, {0.028f, 0.08f}, 45), 2);

    PaintEyes(AddHead(mesh, {.nose = 0}), kGlare);
    // The scarf's upper edge, 0.185, stays below the eyes, which reach down to 0.24 - 0.04 = 0.2.
    // The point that hangs from it takes over its finish.
    With(mesh, kGangRed).Loft({HeadRing(0.03f, 0.98f), HeadRing(0.185f, 1.07f)}, false, false);
    mesh.Cylinder({0, 0.1f, 0.14f}, {0, -0.14f, 0.2f}, 0.17f, 0, 4, false);
    AddCrown(mesh, kBlack, {0.33f, 0.28f, 0.17f}, 1.12f, 0.55f);
    return Finished(mesh);
}

/// Hooded, behind a white mask.
Model Ghoul() {
    MeshBuilder mesh;
    AddBody(mesh, {.sleeves = Vec2(0.7f), .hem = 0.7f, .gloves = kBlack, .shoes = kBlack, .soles = kWhite})
        .Front(kTop.Darker(), {{-0.12f, 0.76f}, {0.12f, 0.76f}, {0.08f, 0.91f}, {-0.08f, 0.91f}})
        .Pair(kWhite, Bar({0.05f, 1.17f}, {0.016f, 0.2f}));

    const Canvas face = AddHead(mesh, {.finish = kBlack, .ears = false, .nose = 0});
    face.Front(kWhite, Oval({0, 0.195f}, {0.185f, 0.2f}))
        .Pair(kInk, {{0.03f, 0.235f}, {0.06f, 0.195f}, {0.125f, 0.21f}, {0.14f, 0.285f}}, 2)
        .Pair({0xFF4D4D, Paint::Glow}, Bar({0.085f, 0.232f}, Vec2(0.026f), 45), 3)
        .Front(kGangRed, {{-0.04f, 0.345f}, {0.04f, 0.345f}, {0, 0.275f}}, 2);
    for (const float x : {-0.06f, -0.02f, 0.02f, 0.06f})
        face.Front(kInk, Bar({x, 0.105f}, {0.018f, 0.07f}), 2);
    // Heights of -0.02 at the sides and -0.04 at the back bring the hood down past the chin, round
    // the mask.
    AddCrown(mesh, kTop, {0.36f, -0.02f, -0.04f}, 1.2f, 0.56f);
    return Finished(mesh);
}

} // namespace

Models Gunmen() {
    return {{"gunman_raider", Raider()}, {"gunman_bandit", Bandit()}, {"gunman_ghoul", Ghoul()}};
}

} // namespace Bake
