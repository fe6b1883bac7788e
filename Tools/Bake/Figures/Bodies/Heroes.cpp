/*
 * Builds the four playable figures, with more sides to their limbs and more modelled gear than a
 * plain body has. Each function works through the body, its belt or collar and the load on the
 * back in the body's space, then calls AddHead and goes on in the head's space. Parts added
 * without a finish take the one set last, so the order of the calls also decides colours. The
 * helpers at the top hold what several heroes wear; AddLocks needs the head's space, AddBelt and
 * AddRuff the body's.
 */
#include "Tools/Bake/Figures/Bodies/Body.h"
#include "Tools/Bake/Figures/Bodies/Cast.h"
#include "Tools/Bake/Figures/Bodies/Head.h"

// The player sees a hero from behind for most of the game, so each carries something on the back.
namespace Bake {
namespace {

constexpr int kCloseUpSides = 8;
const Finish kLeather{0x6B4429};
const Finish kBrass{0xFFC451};

// `scale` widens the belt in x and z but not in height, and shifts it a little as well: 1.12 moves
// it forwards by 0.012, 0.92 backwards by 0.008. The transform ends with the scope, so the
// caller's space is unchanged.
void AddBelt(MeshBuilder& mesh, Finish finish, float scale = 1) {
    const auto scope = mesh.Push({0, 0.76f, 0.1f * (scale - 1)}, {}, {scale, 1, scale});
    With(mesh, finish)
        .OnBone(Rig::kHips)
        .TaperedBox({0, -0.03f, 0}, {0.475f, 0.33f}, {0, 0.07f, 0}, {0.47f, 0.33f}, 0.095f);
    With(mesh, kBrass).Smooth(false).Box({0, 0.005f, 0.165f}, {0.09f, 0.075f, 0.025f});
}

/// A collar or a scarf.
void AddRuff(MeshBuilder& mesh, Finish finish, float radius) {
    With(mesh, finish).Lathe({0, 1.24f, 0}, {{0.85f * radius, 0}, {radius, 0.05f}, {0.75f * radius, 0.115f}});
}

/// Locks of hair that hang over the nape.
void AddLocks(MeshBuilder& mesh, Finish hair, float length) {
    // One cone, turned about the head's upright axis. The roots lie inside the skull at z =
    // -0.145, and the tips end at 0.32 - length: a length of 0.28 stops 0.04 above the chin.
    for (const float yaw : {-52.0f, -26.0f, 0.0f, 26.0f, 52.0f}) {
        const auto scope = mesh.Push({}, {0, yaw, 0});
        With(mesh, hair).Cylinder({0, 0.34f, -0.145f}, {0, 0.32f - length, -0.275f}, 0.085f, 0, 4, false);
    }
}

/// A young man in a bomber jacket and a headband, with a rucksack.
Model Rookie() {
    const Finish hair = 0x6A3C1E, band = 0xF0443C, pack = 0xE08A2E;
    MeshBuilder mesh;
    AddBody(mesh,
            {.sleeves = Vec2(0.8f), .hem = 0.79f, .shoes = 0x7A4A2A, .soles = 0xE8DCC4, .limbSides = kCloseUpSides})
        .Front(kWhite, {{-0.055f, 0.79f}, {0.055f, 0.79f}, {0.075f, 1.285f}, {-0.075f, 1.285f}})
        .Pair(kTop.Darker(0.6f), {{0.055f, 1.05f}, {0.14f, 1.2f}, {0.075f, 1.285f}}, 2)
        .Pair(pack.Darker(), Bar({0.165f, 1.13f}, {0.05f, 0.31f}), 3);
    AddBelt(mesh, kLeather);
    AddRuff(mesh, kTop.Darker(0.75f), 0.19f);
    With(mesh, pack).BevelledBox({0, 1.02f, -0.23f}, {0.36f, 0.38f, 0.2f}, 0.05f);
    // The flap is slightly wider and deeper than the pack, 0.375 against 0.36 and 0.21 against
    // 0.2, so that their faces don't coincide.
    With(mesh, pack.Darker(0.8f)).Smooth(false).BevelledBox({0, 1.15f, -0.24f}, {0.375f, 0.14f, 0.21f}, 0.035f);
    mesh.BevelledBox({0, 0.94f, -0.335f}, {0.22f, 0.13f, 0.06f}, 0.02f);
    BothSides(mesh, [&] { With(mesh, kLeather).Box({0.09f, 1.1f, -0.345f}, {0.04f, 0.14f, 0.014f}); });
    // Smooth() ends the flat shading that was set for the flap, which would give the bedroll hard
    // edges.
    With(mesh, 0x5E9E57).Smooth().Cylinder({-0.23f, 0.8f, -0.25f}, {0.23f, 0.8f, -0.25f}, 0.075f, 0.075f);

    const Canvas face = AddHead(mesh);
    PaintEyes(face, {.iris = 0x2A2030, .brows = hair.Darker(), .frown = 9, .height = 0.058f, .pupil = 0.032f});
    PaintGrin(face);
    AddCrown(mesh, hair, {0.38f, 0.22f, 0.09f});
    // Each tuft is a cone that starts 0.03 below its point, buried in the crown, and leans away
    // from the middle of the head: (0.12, 0.45, 0.1) ends at (0.18, 0.5625, 0.17).
    for (const Vec3& tuft : {Vec3(0, 0.47f, 0.13f), Vec3(0.12f, 0.45f, 0.1f), Vec3(-0.12f, 0.45f, 0.11f),
                             Vec3(0.06f, 0.47f, -0.03f), Vec3(-0.09f, 0.47f, -0.05f), Vec3(0.02f, 0.44f, -0.14f)})
        mesh.Cylinder(tuft - kUp * 0.03f, tuft * Vec3(1.5f, 1.25f, 1.7f), 0.105f, 0, 5, false);
    AddLocks(mesh, hair, 0.28f);
    // A scale of 1.115 just clears the hair's bulk of 1.1. The knot and the two tails below take
    // the band's finish, so they have to follow it.
    AddBand(mesh, band, 0.335f, 0.395f, 1.115f);
    mesh.Sphere({0, 0.36f, -0.255f}, Vec3(0.045f), 5, 3);
    mesh.Cylinder({0, 0.36f, -0.25f}, {0.07f, 0.17f, -0.29f}, 0.018f, 0.04f, 4);
    mesh.Cylinder({0, 0.36f, -0.25f}, {-0.09f, 0.21f, -0.3f}, 0.018f, 0.04f, 4);
    return FinishFigure(mesh, 0xF5BE94, 0x2F7FD6, 0x4A5568);
}

/// A slight woman in a cap and shorts, with a ponytail and a satchel.
Model Scout() {
    const Finish hair = 0xE8622A, cap = 0x1FA79A;
    MeshBuilder mesh;
    // The satchel's strap uses the same outline at 52 degrees on front and back, so that its ends
    // meet at the sides. On the back it needs layer 3 to pass over the stripe.
    AddBody(mesh, {.chest = 0.9f,
                   .belly = 0.82f,
                   .limbs = 0.85f,
                   .sleeves = Vec2(1.1f),
                   .trouserLegs = Vec2(0.48f),
                   .hem = 0.8f,
                   .gloves = 0x3A3440,
                   .shoes = cap,
                   .soles = kWhite,
                   .limbSides = kCloseUpSides})
        .Front(kSkin, {{-0.085f, 1.285f}, {0, 1.15f}, {0.085f, 1.285f}})
        .Front(kLeather, Bar({0, 1.03f}, {0.66f, 0.055f}, 52), 2)
        .Back(cap, Bar({0, 1.13f}, {0.6f, 0.06f}))
        .Back(kLeather, Bar({0, 1.03f}, {0.66f, 0.055f}, 52), 3);
    AddBelt(mesh, kLeather, 0.92f);
    With(mesh, kLeather).OnBone(Rig::kHips).BevelledBox({-0.14f, 0.74f, -0.19f}, {0.24f, 0.19f, 0.11f}, 0.03f);
    With(mesh, kBrass).Box({-0.14f, 0.75f, -0.248f}, {0.045f, 0.05f, 0.014f});

    const Canvas face = AddHead(mesh, {.jaw = 0.9f, .nose = 0.7f});
    PaintEyes(face, {.iris = 0x1E6B4E, .brows = hair.Darker(0.5f), .frown = 8, .height = 0.06f, .pupil = 0.033f});
    face.Pair(0xF79A86, Oval({0.115f, 0.145f}, {0.032f, 0.02f}, 6));
    PaintGrin(face);
    AddCrown(mesh, hair, {0.35f, 0.15f, 0.07f}, 1.08f, 0.46f);
    // These locks and the ponytail are in the hair's finish, so they have to come before the cap,
    // which sets its own.
    BothSides(mesh, [&] { mesh.Cylinder({0.18f, 0.38f, 0.15f}, {0.215f, 0.08f, 0.15f}, 0.065f, 0, 4, false); });
    mesh.Loft({{Ellipse({0.02f, -0.08f, -0.3f}, Vec2(0), 6)},
               {Ellipse({0, 0.1f, -0.36f}, Vec2(0.085f), 6)},
               {Ellipse({0, 0.27f, -0.36f}, Vec2(0.1f), 6)},
               {Ellipse({0, 0.37f, -0.27f}, Vec2(0.055f), 6)}});
    // The cap has to clear the hair beneath. Its edge has a scale of 1 + 0.6 * 0.15 = 1.09,
    // against the hair's bulk of 1.08, and its top is 0.07 higher.
    AddCrown(mesh, cap, {0.36f, 0.34f, 0.33f}, 1.15f, 0.53f);
    AddPeak(mesh, kWhite, 0.405f, 0.2f);
    return FinishFigure(mesh, 0xFFD0AE, 0xFFC93C, 0x3C5A8C);
}

/// A broad, bearded soldier in a helmet and armour, with a field radio.
Model Sergeant() {
    const Finish armour = 0x39433A, helmet = 0x66803F, beard = 0x241B1B;
    MeshBuilder mesh;
    // Each stripe on the chest is a slanting bar and its mirror image. Half its length, 0.04 * cos
    // 25 = 0.036, just exceeds the offset of 0.035, so the two halves meet in the middle as a
    // chevron.
    AddBody(mesh, {.chest = 1.18f,
                   .belly = 1.12f,
                   .limbs = 1.25f,
                   .sleeves = Vec2(1.06f),
                   .top = armour,
                   .gloves = 0x2B2B30,
                   .shoes = 0x2B2B30,
                   .soles = 0x55555C,
                   .limbSides = kCloseUpSides})
        .Pair(kBrass, Bar({0.035f, 1.15f}, {0.08f, 0.022f}, -25))
        .Pair(kBrass, Bar({0.035f, 1.11f}, {0.08f, 0.022f}, -25));
    AddBelt(mesh, 0x2B2B30, 1.12f);
    for (const float x : {-0.125f, 0.0f, 0.125f})
        With(mesh, 0xB59A63).BevelledBox({x, 0.95f, 0.205f}, {0.105f, 0.15f, 0.08f}, 0.02f);
    With(mesh, helmet).Smooth(false).BevelledBox({0, 1.04f, -0.24f}, {0.36f, 0.4f, 0.18f}, 0.03f);
    With(mesh, kInk)
        .Box({0, 1.12f, -0.33f}, {0.25f, 0.12f, 0.02f})
        .Cylinder({-0.15f, 1.2f, -0.28f}, {-0.2f, 1.85f, -0.36f}, 0.014f, 0.008f, 4);
    // The slots of the speaker rely on the ink set for the panel, so they stay ahead of the lamps.
    for (const float y : {0.92f, 0.96f, 1.0f})
        mesh.Box({0, y, -0.33f}, {0.22f, 0.016f, 0.012f});
    // The panel's outer face is at z = -0.33 - 0.01 = -0.34 and the lamps' at -0.346, far enough
    // out to be seen.
    With(mesh, {0x7DFF8A, Paint::Glow}).Box({-0.04f, 1.12f, -0.34f}, {0.12f, 0.06f, 0.012f});
    With(mesh, {0xFF5A4D, Paint::Glow}).Box({0.075f, 1.12f, -0.34f}, {0.04f, 0.04f, 0.012f});

    const Canvas face = AddHead(mesh, {.jaw = 1.12f, .nose = 1.25f});
    PaintEyes(face, {.brows = beard, .frown = 18, .height = 0.044f, .pupil = 0.025f});
    // The beard's outline is wider than the jaw and starts below the chin on purpose: painting
    // cuts it to the face, so it follows the head's edge whatever the jaw.
    face.Front(beard, {{-0.3f, -0.01f}, {0.3f, -0.01f}, {0.3f, 0.14f}, {-0.3f, 0.14f}})
        .Pair(beard, {{0.13f, 0.14f}, {0.3f, 0.14f}, {0.3f, 0.3f}})
        .Front(kWhite, {{-0.06f, 0.105f}, {-0.04f, 0.075f}, {0.04f, 0.075f}, {0.06f, 0.105f}}, 2);
    AddCrown(mesh, helmet, {0.335f, 0.25f, 0.16f}, 1.22f, 0.56f);
    // The strap's scale has to stay above the helmet's bulk of 1.22, or it would sink in.
    AddBand(mesh, armour, 0.37f, 0.41f, 1.235f);
    BothSides(mesh, [&] {
        With(mesh, kInk).Cylinder({0.08f, 0.41f, 0.2f}, {0.08f, 0.42f, 0.275f}, 0.07f, 0.068f);
        With(mesh, 0xFFA93C).Cylinder({0.08f, 0.42f, 0.27f}, {0.08f, 0.421f, 0.282f}, 0.05f, 0.045f);
    });
    return FinishFigure(mesh, 0x9A6240, 0x7C9150, 0x6B7548);
}

/// An old lawman in a long coat and a wide hat.
Model Marshal() {
    const Finish hair = 0xECE8E0, hat = 0x4A3226, scarf = 0xD9382F;
    MeshBuilder mesh;
    // Two three-sided ovals make the star. The negative radii turn the second by half a circle,
    // and as both have one colour, they can share a layer.
    AddBody(mesh, {.chest = 1.04f,
                   .sleeves = Vec2(0.7f),
                   .hem = 0.6f,
                   .flare = 1.22f,
                   .gloves = 0xD9B77C,
                   .shoes = hat,
                   .soles = kInk,
                   .limbSides = kCloseUpSides})
        .Front(0x2E3446, {{-0.11f, 0.6f}, {0.11f, 0.6f}, {0.05f, 1.285f}, {-0.05f, 1.285f}})
        .Front(hat, Bar({0, 0.8f}, {0.18f, 0.06f}), 2)
        .Front(kBrass, Oval({0, 0.8f}, {0.05f, 0.04f}), 3)
        .Front(kBrass, Oval({-0.125f, 1.08f}, Vec2(0.055f), 3), 2)
        .Front(kBrass, Oval({-0.125f, 1.08f}, Vec2(-0.055f), 3), 2)
        .Back(kTop.Darker(0.5f), {{-0.035f, 0.6f}, {0.035f, 0.6f}, {0, 0.86f}})
        .Back(kTop.Darker(0.78f), {{-0.3f, 1.29f}, {-0.3f, 1.14f}, {0, 1.05f}, {0.3f, 1.14f}, {0.3f, 1.29f}})
        .Back(hat, {{-0.3f, 1.29f}, {-0.3f, 1.2f}, {0.12f, 0.92f}, {0.27f, 0.92f}}, 2);
    // The cartridges follow the strap painted on the back, which falls by about 0.55 for each 0.83
    // sideways. `half` is at right angles to that, so each one lies across the strap.
    for (const float along : {-0.12f, -0.06f, 0.0f, 0.06f, 0.12f}) {
        const Vec3 at(0.83f * along - 0.03f, 1.07f - 0.55f * along, -0.175f), half(0.025f, 0.037f, 0);
        With(mesh, kBrass).Cylinder(at - half, at + half, 0.02f, 0.016f, 4);
    }
    AddRuff(mesh, scarf, 0.19f);
    mesh.Cylinder({0, 1.29f, 0.13f}, {0, 1.12f, 0.19f}, 0.11f, 0, 3, false);

    const Canvas face = AddHead(mesh, {.nose = 1.2f});
    PaintEyes(face, {.iris = 0x27506E, .brows = hair, .frown = 14, .height = 0.042f, .pupil = 0.025f});
    AddCrown(mesh, hair, {0.37f, 0.19f, 0.08f}, 1.07f, 0.44f);
    AddLocks(mesh, hair, 0.33f);
    // Both halves of the moustache start at x = 0 and meet there. The second piece begins at
    // 0.075, just before the first ends at 0.08, and with the same radius, so the bend shows no
    // break.
    BothSides(mesh, [&] {
        mesh.Cylinder({0, 0.125f, 0.205f}, {0.08f, 0.105f, 0.21f}, 0.025f, 0.042f, 5, false);
        mesh.Cylinder({0.075f, 0.108f, 0.21f}, {0.16f, 0.03f, 0.2f}, 0.042f, 0, 5, false);
    });
    // Rolled up at the sides, which also keeps it out of a scope.
    {
        const auto scope = mesh.Push({}, {}, {0.86f, 1, 1});
        AddBrim(mesh, hat, 0.38f, 1.8f, 0.08f);
    }
    // The last ring lies lower than the one before, 0.56 after 0.6, which dents the top of the
    // hat.
    With(mesh, hat).Loft({HeadRing(0.37f, 1.1f), HeadRing(0.56f, 0.85f), HeadRing(0.6f, 0.62f), HeadRing(0.56f, 0)},
                         false, false);
    // The band tapers with the hat. At 0.445 the hat has narrowed from 1.1 to about 1.0, so 1.025
    // stands just clear of it; change one and the other has to follow.
    With(mesh, kBrass).Loft({HeadRing(0.445f, 1.025f), HeadRing(0.485f, 0.97f)}, false, false);
    return FinishFigure(mesh, 0xE8AC84, 0xB5763C, 0x2E3446);
}

} // namespace

// The order of this list is the shop's, so a new hero's place in it matters.
std::vector<Model> Heroes() {
    return {Rookie(), Scout(), Sergeant(), Marshal()};
}

} // namespace Bake
