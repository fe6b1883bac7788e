/*
 * Builds the four bystanders and hands them out by resource path. Each function models and paints
 * the body first and then calls AddHead, which leaves the mesh in the head's space, so whatever
 * follows is measured from the chin. A frightened face and hair or a hat go on next, and
 * FinishFigure makes the Model from the mesh and three colours. Nothing is shared between figures,
 * as each has a mesh of its own.
 */
#include "Tools/Bake/Figures/Bodies/Body.h"
#include "Tools/Bake/Figures/Bodies/Cast.h"
#include "Tools/Bake/Figures/Bodies/Head.h"

// Nobody here wears green or a dark top: the player must never take one for an enemy.
namespace Bake {
namespace {

// Pupils of 0.018, against the usual 0.029, make the stare. The mouth fills layer 1 and the tongue
// layer 2, so whatever is to lie over both needs layer 3.
void PaintFright(const Canvas& face, Finish brows) {
    PaintEyes(face, {.brows = brows, .frown = -20, .height = 0.06f, .pupil = 0.018f});
    face.Front(0x6E2230, Oval({0, 0.085f}, {0.048f, 0.042f})).Front(0xF07C86, Oval({0, 0.068f}, {0.03f, 0.017f}, 6), 2);
}

Model Student() {
    const Finish hair = 0xF2C14E;
    MeshBuilder mesh;
    AddBody(mesh, {.chest = 0.94f,
                   .belly = 0.94f,
                   .limbs = 0.9f,
                   .sleeves = Vec2(1.05f),
                   .hands = Hands::Open,
                   .sleeve = kWhite,
                   .shoes = 0xF0443C})
        .Front(kWhite, Bar({0, 1.1f}, {0.6f, 0.06f}))
        .Front(kWhite, Bar({0, 0.99f}, {0.6f, 0.06f}));
    PaintFright(AddHead(mesh, {.nose = 0.85f}), hair.Darker(0.6f));
    AddCrown(mesh, hair, {0.38f, 0.23f, 0.1f});
    // The spikes take the hair's finish, which AddCrown left set on the mesh. They all lean
    // towards +x: the one at -0.11 ends at -0.103, the one at 0.11 at 0.183.
    for (const float x : {-0.11f, 0.0f, 0.11f})
        mesh.Cylinder({x, 0.43f, 0.12f}, {1.3f * x + 0.04f, 0.58f, 0.26f}, 0.1f, 0, 4, false);
    return FinishFigure(mesh, 0xFFCBA4, 0x2FB4FF, 0x3C62B8);
}

Model Lady() {
    const Finish hair = 0x3A2218;
    MeshBuilder mesh;
    AddBody(mesh, {.chest = 0.88f,
                   .belly = 0.82f,
                   .limbs = 0.85f,
                   .sleeves = Vec2(1.1f),
                   .trouserLegs = Vec2(1),
                   .hem = 0.5f,
                   .flare = 1.55f,
                   .hands = Hands::Open,
                   .shoes = kWhite})
        .Front(kWhite, Bar({0, 0.955f}, {0.6f, 0.068f}))
        .Pair(kWhite, {{0, 1.22f}, {0.08f, 1.15f}, {0.14f, 1.285f}, {0, 1.285f}});
    PaintFright(AddHead(mesh, {.jaw = 0.9f, .ears = false, .nose = 0.75f}), hair);
    AddCrown(mesh, hair, {0.37f, 0.1f, 0.06f}, 1.14f);
    BothSides(mesh, [&] { mesh.Sphere({0.2f, 0.5f, -0.04f}, Vec3(0.125f), 6, 4); });
    return FinishFigure(mesh, 0xB87A50, 0xFF6FB0, 0xFFFFFF);
}

Model Cook() {
    const Finish hair = 0x30241E;
    MeshBuilder mesh;
    const Canvas trunk = AddBody(mesh, {.chest = 1.05f, .belly = 1.3f, .sleeves = Vec2(0.86f), .hands = Hands::Open});
    trunk.Front(0xF0443C, {{-0.12f, 1.285f}, {0, 1.15f}, {0.12f, 1.285f}});
    for (const float y : {0.97f, 1.08f})
        trunk.Pair(kInk, Bar({0.07f, y}, Vec2(0.032f), 45));
    const Canvas face = AddHead(mesh, {.jaw = 1.12f, .nose = 1.3f});
    PaintFright(face, hair);
    // The moustache comes down to 0.105 and the open mouth reaches up to 0.127, hence the layer
    // above the tongue.
    face.Pair(hair, {{0, 0.15f}, {0, 0.12f}, {0.08f, 0.105f}, {0.135f, 0.15f}}, 3);
    // He has no hair, and a covered skull is left open above 0.37. So the hat has to start lower,
    // at 0.36, and to close its own top.
    With(mesh, kWhite)
        .Loft({HeadRing(0.36f, 1.04f), HeadRing(0.5f, 0.95f), HeadRing(0.58f, 1.25f), HeadRing(0.69f, 0.95f)}, false,
              true);
    return FinishFigure(mesh, 0xF5B896, 0xFAFAF5, 0x5B8BD9);
}

Model Tourist() {
    const Finish straw = 0xF5DE9A;
    MeshBuilder mesh;
    const Canvas trunk = AddBody(
        mesh,
        {.belly = 1.15f, .sleeves = Vec2(1.04f), .trouserLegs = Vec2(0.47f), .hands = Hands::Open, .shoes = 0x2FB4FF});
    trunk.Pair(kInk, Bar({0.075f, 1.18f}, {0.016f, 0.23f}, -10));
    // The flowers share layer 1 with the camera's straps, so keep them apart: overlapping paint on
    // one layer lies at the same depth.
    for (const Vec2& flower : {Vec2(-0.1f, 0.85f), Vec2(0.09f, 0.83f), Vec2(0.17f, 1.1f), Vec2(-0.17f, 1.06f)})
        trunk.Front(0xFF6A3C, Oval(flower, Vec2(0.04f), 5));
    With(mesh, 0x3A3F52).Smooth(false).Box({0, 1.03f, 0.21f}, {0.17f, 0.11f, 0.07f});
    // The case's front is at z = 0.21 + 0.035 = 0.245, so a lens that starts at 0.24 is sunk in
    // and leaves no gap.
    With(mesh, 0x9FD8FF).Cylinder({0, 1.03f, 0.24f}, {0, 1.03f, 0.28f}, 0.04f, 0.04f, 6);
    PaintFright(AddHead(mesh), 0x8A8580);
    AddBrim(mesh, straw, 0.375f, 1.6f);
    With(mesh, straw).Loft({HeadRing(0.37f, 1.02f), HeadRing(0.54f, 0.82f)}, false, true);
    return FinishFigure(mesh, 0xF7A98C, 0xFFD83C, 0xF2EEE0);
}

} // namespace

Models Civilians() {
    return {{"civilian_student", Student()},
            {"civilian_lady", Lady()},
            {"civilian_cook", Cook()},
            {"civilian_tourist", Tourist()}};
}

} // namespace Bake
