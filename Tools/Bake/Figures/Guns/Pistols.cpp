/*
 * Describes the hero's four pistols as chains of Gunsmith calls and returns them by id. Each chain
 * starts with the grip, lays the frame and slide or barrel over it, then adds details, and closes
 * with the muzzle at the barrel's end. Details are made a little wider than the part beneath,
 * often by 0.003, so that they stand out on both sides instead of sharing its plane. Points are
 * (z, y), with the fist at the origin.
 */
#include "Tools/Bake/Figures/Guns/GunParts.h"
#include "Tools/Bake/Figures/Guns/Guns.h"

namespace Bake {
namespace {

Model ServicePistol() {
    return Gunsmith()
        .Grip(kWalnut)
        .Slab(kBlued, 0.06f, {{-0.075f, 0.09f}, {-0.04f, 0.055f}, {0.22f, 0.055f}, {0.245f, 0.09f}})
        .Slab(kSteel, 0.066f, {{-0.06f, 0.082f}, {0.26f, 0.082f}, {0.26f, 0.14f}, {0.25f, 0.15f}, {-0.045f, 0.15f}})
        .Row(kGunmetal, 0.069f, {-0.03f, 0.094f}, {-0.022f, 0.138f}, 4, 0.017f)
        .Block(kBlued, 0.069f, {0.075f, 0.12f}, {0.135f, 0.143f})
        .Row(kBlued, 0.02f, {-0.035f, 0.15f}, {-0.015f, 0.165f}, 2, 0.255f)
        .Tube(kGunmetal, {{0.25f, 0.02f}, {0.28f, 0.02f}})
        .Drum(kGold, 0.064f, {-0.014f, -0.005f}, 0.016f)
        .Muzzle(0.28f, 0.013f)
        .Done();
}

Model Revolver() {
    return Gunsmith()
        .Grip(0x8A3A24, kSteel)
        .Slab(kSteel, 0.056f, {{-0.055f, 0.045f}, {0.14f, 0.045f}, {0.15f, 0.155f}, {0, 0.155f}, {-0.03f, 0.1f}})
        .Slab(kBlued, 0.024f, {{-0.03f, 0.1f}, {0, 0.14f}, {-0.05f, 0.178f}, {-0.066f, 0.158f}})
        .Tube(kGunmetal, {{0.015f, 0.04f}, {0.025f, 0.052f}, {0.115f, 0.052f}, {0.125f, 0.04f}}, 0.098f)
        .Block(kBlued, 0.1f, {0.055f, 0.09f}, {0.118f, 0.106f})
        .Tube(kSteel, {{0.14f, 0.028f}, {0.38f, 0.028f}})
        .Tube(kGunmetal, {{0.14f, 0.015f}, {0.29f, 0.015f}}, 0.07f)
        .Block(kSteel, 0.018f, {0.14f, 0.13f}, {0.38f, 0.15f})
        .Slab(0xF0443C, 0.02f, {{0.32f, 0.145f}, {0.375f, 0.145f}, {0.372f, 0.18f}})
        .Drum(kGold, 0.064f, {-0.014f, -0.005f}, 0.016f)
        .Muzzle(0.38f, 0.017f)
        .Done();
}

Model SilencedPistol() {
    const Finish sand = 0xD2B074;
    return Gunsmith()
        .Grip(sand, sand)
        .Block(kBlued, 0.046f, {-0.055f, -0.13f}, {0.004f, -0.08f})
        .Slab(sand, 0.06f, {{-0.07f, 0.09f}, {-0.04f, 0.05f}, {0.22f, 0.05f}, {0.22f, 0.09f}})
        .Slab(kGunmetal, 0.066f, {{-0.06f, 0.082f}, {0.23f, 0.082f}, {0.23f, 0.145f}, {-0.06f, 0.145f}})
        .Row(kBlued, 0.069f, {0.11f, 0.115f}, {0.135f, 0.13f}, 3, 0.036f)
        .Tube(kBlued, {{0.23f, 0.018f}, {0.25f, 0.037f}, {0.44f, 0.037f}, {0.45f, 0.028f}})
        .Tube(sand, {{0.27f, 0.04f}, {0.29f, 0.04f}})
        .Block(kBlued, 0.046f, {0.125f, 0.012f}, {0.21f, 0.05f})
        .Block({0xFF4D4D, Paint::Glow}, 0.025f, {0.21f, 0.02f}, {0.218f, 0.042f})
        .Slab(kBlued, 0.05f,
              {{-0.04f, 0.14f}, {0.05f, 0.14f}, {0.045f, 0.205f}, {0.015f, 0.205f}, {0, 0.168f}, {-0.04f, 0.165f}})
        .Block({0x6FE3FF, Paint::Glow}, 0.03f, {0.01f, 0.17f}, {0.051f, 0.195f})
        .Muzzle(0.45f, 0.014f)
        .Done();
}

Model HandCannon() {
    return Gunsmith()
        .Grip(kBlued, kGold)
        .Block(kGold, 0.064f, {-0.066f, -0.1f}, {0.018f, -0.08f})
        .Slab(kGold.Darker(0.8f), 0.066f,
              {{-0.1f, 0.085f}, {-0.04f, 0.05f}, {0.2f, 0.05f}, {0.23f, 0.02f}, {0.33f, 0.02f}, {0.34f, 0.085f}})
        .Slab(kGold, 0.08f,
              {{-0.075f, 0.08f}, {0.34f, 0.08f}, {0.34f, 0.175f}, {0.1f, 0.175f}, {0.08f, 0.16f}, {-0.05f, 0.16f}})
        .Slab(kBlued, 0.088f, {{0.33f, 0.05f}, {0.38f, 0.05f}, {0.41f, 0.09f}, {0.41f, 0.18f}, {0.33f, 0.18f}})
        .Row({0xFF8A3C, Paint::Glow}, 0.091f, {0.348f, 0.1f}, {0.36f, 0.16f}, 2, 0.027f)
        .Row(kBlued, 0.083f, {-0.04f, 0.095f}, {-0.03f, 0.148f}, 4, 0.02f)
        .Block(kBlued, 0.083f, {0.12f, 0.115f}, {0.31f, 0.13f})
        .Row(kBlued, 0.035f, {0.12f, 0.175f}, {0.145f, 0.19f}, 5, 0.04f)
        .Drum(0xF0443C, 0.066f, {-0.014f, -0.005f}, 0.02f)
        .Muzzle(0.41f, 0.024f)
        .Done();
}

} // namespace

Models Pistols() {
    // BakeFigures builds the model and icon names from these ids, so changing one renames both
    // files.
    return {{"301", ServicePistol()}, {"302", Revolver()}, {"303", SilencedPistol()}, {"304", HandCannon()}};
}

} // namespace Bake
