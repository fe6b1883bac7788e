/*
 * Builds two guns from a few plain boxes and a tube each, and an axe straight from mesh shapes,
 * and returns them by name.
 */
#include "Tools/Bake/Figures/Guns/GunParts.h"
#include "Tools/Bake/Figures/Guns/Guns.h"

namespace Bake {
namespace {

Model BurstGun() {
    return Gunsmith()
        .Block(kGunmetal, 0.08f, {-0.08f, 0.055f}, {0.36f, 0.165f})
        .Block(kWalnut, 0.06f, {-0.28f, 0.02f}, {-0.08f, 0.13f})
        .Block(kBlued, 0.055f, {-0.04f, -0.09f}, {0.03f, 0.06f})
        .Block(kSteel, 0.05f, {0.11f, -0.16f}, {0.18f, 0.06f})
        .Block(kBlued, 0.02f, {0.31f, 0.16f}, {0.34f, 0.2f})
        .Tube(kSteel, {{0.36f, 0.03f}, {0.56f, 0.03f}})
        .Done();
}

// The hero's rifles have a Carbine too. Both sit in unnamed namespaces, so the two do not clash
// when linked.
Model Carbine() {
    return Gunsmith()
        .Block(kWalnut, 0.075f, {-0.05f, 0.04f}, {0.42f, 0.115f})
        .Block(kWalnut, 0.06f, {-0.3f, -0.01f}, {-0.05f, 0.11f})
        .Block(kWalnut, 0.055f, {-0.04f, -0.08f}, {0.03f, 0.05f})
        .Block(kSteel, 0.08f, {0, 0.07f}, {0.18f, 0.15f})
        .Tube(kGunmetal, {{0.18f, 0.028f}, {0.7f, 0.024f}})
        .Done();
}

/// Held like a gun's grip: the haft runs up through the fist, and the edge faces forwards.
Model Axe() {
    MeshBuilder mesh;
    With(mesh, 0xC8914E).Cylinder({0, -0.14f, 0}, {0, 0.52f, 0}, 0.03f, 0.026f, 5);
    With(mesh, 0xE0302A)
        .Extrude({{-0.13f, 0.42f},
                  {-0.03f, 0.37f},
                  {0.06f, 0.37f},
                  {0.16f, 0.31f},
                  {0.16f, 0.53f},
                  {0.05f, 0.49f},
                  {-0.03f, 0.49f}},
                 0.06f);
    // The blade grows from the head's front edge, which is 0.22 high and centred on 0.42. The turn
    // about x points the taper's upward axis along +z, so it runs 0.07 forwards, flares to 0.28
    // high and thins to nothing at the cutting edge.
    With(mesh, 0xE4ECF2)
        .Move({0, 0.42f, 0.16f})
        .Turn({90, 0, 0})
        .TaperedBox({}, {0.06f, 0.22f}, {0, 0.07f, 0}, {0, 0.28f});
    return {{mesh.Build("axe")}};
}

} // namespace

Models EnemyWeapons() {
    return {{"gun_burst", BurstGun()}, {"gun_carbine", Carbine()}, {"axe", Axe()}};
}

} // namespace Bake
