/*
 * Describes the hero's four rifles as chains of Gunsmith calls and returns them by id. Each chain
 * starts with the grip and places stock, receiver, magazine and barrel around it in (z, y), with
 * the stock's end near the shoulder at -0.3. Neighbouring parts overlap slightly, so that no gap
 * opens between them, and details are wider than the part that carries them. The helpers share no
 * state, so each gun can be changed alone.
 */
#include "Tools/Bake/Figures/Guns/GunParts.h"
#include "Tools/Bake/Figures/Guns/Guns.h"

namespace Bake {
namespace {

/// Wood and stamped steel, with a curved magazine.
Model MilitiaRifle() {
    return Gunsmith()
        .Grip(kWalnut)
        .Slab(kWalnut, 0.06f, {{-0.06f, 0.065f}, {-0.06f, 0.13f}, {-0.15f, 0.115f}, {-0.3f, 0.12f}, {-0.3f, -0.015f}})
        .Block(kBlued, 0.064f, {-0.315f, -0.02f}, {-0.295f, 0.123f})
        .Slab(kGunmetal, 0.074f, {{-0.07f, 0.055f}, {0.25f, 0.055f}, {0.25f, 0.16f}, {-0.035f, 0.16f}, {-0.07f, 0.13f}})
        .Block(kSteel, 0.078f, {0.08f, 0.118f}, {0.2f, 0.14f})
        .Slab(0xE08A2E, 0.05f,
              {{0.12f, 0.06f}, {0.13f, -0.04f}, {0.19f, -0.15f}, {0.27f, -0.1f}, {0.225f, -0.02f}, {0.21f, 0.06f}})
        .Slab(kWalnut, 0.08f, {{0.25f, 0.055f}, {0.43f, 0.075f}, {0.43f, 0.165f}, {0.25f, 0.165f}})
        .Row(kWalnut.Darker(0.5f), 0.083f, {0.28f, 0.115f}, {0.31f, 0.128f}, 3, 0.045f)
        .Tube(kGunmetal, {{0.43f, 0.014f}, {0.53f, 0.014f}}, 0.147f)
        .Tube(kBlued, {{0.43f, 0.018f}, {0.62f, 0.018f}, {0.625f, 0.026f}, {0.68f, 0.026f}})
        .Block(kBlued, 0.03f, {0.515f, 0.1f}, {0.54f, 0.163f})
        .Slab(kGunmetal, 0.024f, {{0.575f, 0.12f}, {0.62f, 0.12f}, {0.615f, 0.195f}, {0.595f, 0.195f}})
        .Block(kBlued, 0.03f, {0.19f, 0.16f}, {0.24f, 0.178f})
        .Muzzle(0.68f, 0.015f)
        .Done();
}

/// With a sliding stock, rails and a reflex sight.
Model Carbine() {
    const Finish sand = 0xD2B074;
    return Gunsmith()
        .Grip(sand)
        .Tube(kBlued, {{-0.2f, 0.022f}, {-0.05f, 0.022f}})
        .Slab(
            sand, 0.06f,
            {{-0.14f, 0.145f}, {-0.31f, 0.145f}, {-0.31f, -0.01f}, {-0.27f, -0.01f}, {-0.22f, 0.07f}, {-0.14f, 0.085f}})
        .Slab(kGunmetal, 0.072f,
              {{-0.06f, 0.055f}, {0.11f, 0.055f}, {0.11f, 0.015f}, {0.21f, 0.025f}, {0.22f, 0.155f}, {-0.06f, 0.155f}})
        .Block(kSteel, 0.076f, {0.09f, 0.1f}, {0.17f, 0.125f})
        .Slab(kBlued, 0.048f, {{0.12f, 0.03f}, {0.135f, -0.13f}, {0.22f, -0.115f}, {0.2f, 0.03f}})
        .Slab(sand, 0.08f, {{0.22f, 0.06f}, {0.48f, 0.06f}, {0.5f, 0.155f}, {0.22f, 0.155f}})
        .Row(kBlued, 0.083f, {0.25f, 0.098f}, {0.29f, 0.12f}, 4, 0.057f)
        .Row(kBlued, 0.036f, {0.2f, 0.155f}, {0.222f, 0.169f}, 8, 0.037f)
        .Slab(kBlued, 0.04f, {{0.35f, 0.06f}, {0.355f, -0.04f}, {0.395f, -0.04f}, {0.4f, 0.06f}})
        .Slab(kBlued, 0.06f, {{0, 0.15f}, {0.14f, 0.15f}, {0.14f, 0.24f}, {0.07f, 0.24f}, {0.05f, 0.19f}, {0, 0.185f}})
        .Block({0xFF5A4D, Paint::Glow}, 0.04f, {0.058f, 0.195f}, {0.144f, 0.228f})
        .Tube(kGunmetal, {{0.49f, 0.017f}, {0.6f, 0.017f}, {0.6f, 0.028f}, {0.66f, 0.025f}})
        .Muzzle(0.66f, 0.015f)
        .Done();
}

/// A machine gun with a drum, a carrying handle and a pierced barrel jacket.
Model DrumGun() {
    const Finish olive = 0x6E8A42;
    return Gunsmith()
        .Grip(kBlued)
        .Slab(olive, 0.066f,
              {{-0.06f, 0.06f}, {-0.06f, 0.15f}, {-0.31f, 0.135f}, {-0.31f, -0.02f}, {-0.22f, -0.02f}, {-0.19f, 0.05f}})
        .Slab(kGunmetal, 0.09f,
              {{-0.07f, 0.05f},
               {0.33f, 0.05f},
               {0.33f, 0.16f},
               {0.2f, 0.16f},
               {0.18f, 0.185f},
               {-0.04f, 0.185f},
               {-0.07f, 0.16f}})
        .Row(kGold, 0.1f, {0.04f, 0.085f}, {0.056f, 0.15f}, 5, 0.024f)
        .Drum(olive, 0.1f, {0.24f, -0.03f}, 0.115f)
        .Drum(olive.Darker(), 0.11f, {0.24f, -0.03f}, 0.075f)
        .Drum(kSteel, 0.125f, {0.24f, -0.03f}, 0.025f)
        .Slab(kBlued, 0.03f,
              {{0.29f, 0.15f}, {0.32f, 0.15f}, {0.29f, 0.255f}, {0.13f, 0.255f}, {0.13f, 0.225f}, {0.268f, 0.225f}})
        .Tube(kSteel, {{0.33f, 0.046f}, {0.61f, 0.046f}, {0.63f, 0.03f}})
        .Row(kBlued, 0.088f, {0.355f, 0.098f}, {0.385f, 0.122f}, 5, 0.05f)
        .Tube(kBlued, {{0.62f, 0.02f}, {0.68f, 0.02f}, {0.76f, 0.04f}})
        .Block(kBlued, 0.016f, {0.575f, 0.15f}, {0.595f, 0.195f})
        .Muzzle(0.76f, 0.028f)
        .Done();
}

/// A white shell over glowing coils, with its magazine behind the grip.
Model PulseRifle() {
    // The glow belongs to the finish, so each part painted with charge glows, and no lit part
    // needs a step of its own.
    const Finish shell = 0xEEF2F8, trim = 0xFF7A2E, charge{0x4DE8FF, Paint::Glow};
    return Gunsmith()
        .Grip(kBlued)
        .Slab(shell, 0.086f,
              {{-0.3f, -0.01f},
               {-0.24f, -0.01f},
               {-0.2f, 0.035f},
               {-0.08f, 0.06f},
               {0.3f, 0.06f},
               {0.36f, 0.17f},
               {-0.26f, 0.17f},
               {-0.3f, 0.14f}})
        .Block(trim, 0.08f, {-0.32f, -0.015f}, {-0.295f, 0.145f})
        .Slab(kBlued, 0.05f, {{-0.2f, 0.05f}, {-0.19f, -0.09f}, {-0.115f, -0.08f}, {-0.12f, 0.06f}})
        .Block(charge, 0.054f, {-0.165f, -0.06f}, {-0.145f, 0.03f})
        .Slab(trim, 0.06f,
              {{0.01f, -0.085f}, {0.01f, -0.055f}, {0.14f, -0.04f}, {0.2f, 0.065f}, {0.26f, 0.065f}, {0.165f, -0.07f}})
        .Slab(kGunmetal, 0.044f,
              {{-0.12f, 0.165f},
               {-0.07f, 0.24f},
               {0.2f, 0.24f},
               {0.32f, 0.165f},
               {0.25f, 0.165f},
               {0.19f, 0.205f},
               {-0.05f, 0.205f},
               {-0.07f, 0.165f}})
        .Block(kBlued, 0.09f, {-0.05f, 0.095f}, {0.24f, 0.14f})
        .Row(charge, 0.094f, {-0.04f, 0.105f}, {0.0f, 0.13f}, 5, 0.057f)
        .Tube(charge, {{0.3f, 0.024f}, {0.58f, 0.024f}})
        .Row(kBlued, 0.066f, {0.38f, 0.075f}, {0.4f, 0.145f}, 4, 0.05f)
        .Slab(shell, 0.06f, {{0.34f, 0.14f}, {0.66f, 0.14f}, {0.6f, 0.175f}, {0.34f, 0.175f}})
        .Slab(shell, 0.06f, {{0.29f, 0.08f}, {0.66f, 0.08f}, {0.6f, 0.045f}, {0.27f, 0.045f}})
        .Done();
}

} // namespace

Models Rifles() {
    return {{"201", MilitiaRifle()}, {"202", Carbine()}, {"203", DrumGun()}, {"204", PulseRifle()}};
}

} // namespace Bake
