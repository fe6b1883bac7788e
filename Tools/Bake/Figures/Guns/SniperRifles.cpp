/*
 * Describes the hero's four sniper rifles as chains of Gunsmith calls and returns them by id. Each
 * chain starts with the grip, builds stock, body and barrel in (z, y), and ends with a scope and
 * the muzzle. The scope works out its own height from its radius, so these chains give only its
 * ends and size. It expects the gun's top to reach about kBore + 0.03, where its mounts begin.
 */
#include "Tools/Bake/Figures/Guns/GunParts.h"
#include "Tools/Bake/Figures/Guns/Guns.h"

namespace Bake {
namespace {

const Finish kLens{0x6FD0FF, Paint::Glow};

/// A bolt action in one piece of walnut.
Model HuntingRifle() {
    return Gunsmith()
        .Grip(kWalnut)
        .Slab(kWalnut, 0.07f,
              {{-0.3f, -0.04f},
               {-0.12f, 0.02f},
               {-0.04f, 0.0f},
               {0.03f, 0.055f},
               {0.2f, 0.045f},
               {0.5f, 0.07f},
               {0.52f, 0.11f},
               {-0.02f, 0.11f},
               {-0.09f, 0.08f},
               {-0.14f, 0.115f},
               {-0.3f, 0.11f}})
        .Block(0x6B2A20, 0.074f, {-0.32f, -0.045f}, {-0.297f, 0.113f})
        .Row(kGold, 0.08f, {-0.26f, 0.03f}, {-0.245f, 0.09f}, 3, 0.026f)
        .Tube(kGunmetal, {{-0.02f, 0.02f}, {0, 0.032f}, {0.22f, 0.032f}, {0.26f, 0.021f}, {0.88f, 0.017f}})
        .Drum(kSteel, 0.12f, {0.03f, 0.095f}, 0.02f)
        .Block(kSteel, 0.075f, {0.42f, 0.058f}, {0.44f, 0.135f})
        .Block(kBlued, 0.012f, {0.84f, 0.12f}, {0.865f, 0.15f})
        .Scope(kBlued, kLens, -0.02f, 0.3f, 0.04f)
        .Muzzle(0.88f, 0.011f)
        .Done();
}

/// Self-loading, with a skeleton stock and a long flash hider.
Model MarksmanRifle() {
    const Finish plum = 0x9C3E34;
    return Gunsmith()
        .Grip(plum)
        .Slab(plum, 0.056f,
              {{-0.04f, 0.13f},
               {-0.31f, 0.13f},
               {-0.31f, -0.06f},
               {-0.05f, -0.09f},
               {-0.05f, -0.055f},
               {-0.26f, -0.02f},
               {-0.26f, 0.075f},
               {-0.04f, 0.075f}})
        .Slab(kBlued, 0.066f, {{-0.25f, 0.12f}, {-0.12f, 0.12f}, {-0.13f, 0.16f}, {-0.24f, 0.16f}})
        .Slab(kGunmetal, 0.07f, {{-0.05f, 0.055f}, {0.27f, 0.055f}, {0.27f, 0.15f}, {-0.02f, 0.15f}, {-0.05f, 0.13f}})
        .Slab(kSteel, 0.046f, {{0.125f, 0.06f}, {0.135f, -0.06f}, {0.23f, -0.04f}, {0.22f, 0.06f}})
        .Slab(plum, 0.076f, {{0.27f, 0.06f}, {0.54f, 0.075f}, {0.54f, 0.15f}, {0.27f, 0.155f}})
        .Row(kBlued, 0.079f, {0.31f, 0.11f}, {0.36f, 0.126f}, 3, 0.07f)
        .Tube(kGunmetal, {{0.54f, 0.012f}, {0.66f, 0.012f}}, 0.138f)
        .Tube(kBlued, {{0.54f, 0.017f}, {0.86f, 0.017f}, {0.86f, 0.025f}, {0.96f, 0.025f}})
        .Block(kBlued, 0.016f, {0.86f, 0.12f}, {0.885f, 0.18f})
        .Scope(kSteel, {0xFFB13C, Paint::Glow}, -0.06f, 0.25f, 0.038f)
        .Muzzle(0.96f, 0.014f)
        .Done();
}

/// Snow-white, silenced, on a bipod.
Model ArcticRifle() {
    const Finish snow = 0xE4ECF2, ice = 0x6E9CC4;
    return Gunsmith()
        .Grip(snow)
        .Slab(snow, 0.076f,
              {{-0.3f, -0.05f},
               {-0.2f, -0.05f},
               {-0.14f, 0.04f},
               {-0.03f, 0.055f},
               {0.46f, 0.045f},
               {0.5f, 0.115f},
               {-0.3f, 0.115f}})
        .Slab(ice, 0.08f, {{0.26f, 0.048f}, {0.33f, 0.048f}, {0.39f, 0.117f}, {0.32f, 0.117f}})
        .Slab(ice, 0.08f, {{-0.27f, 0.09f}, {-0.11f, 0.09f}, {-0.12f, 0.15f}, {-0.27f, 0.15f}})
        .Block(kBlued, 0.08f, {-0.325f, -0.055f}, {-0.297f, 0.12f})
        .Block(kBlued, 0.048f, {0.125f, -0.02f}, {0.225f, 0.05f})
        .Tube(kGunmetal, {{-0.03f, 0.034f}, {0.25f, 0.034f}, {0.27f, 0.022f}, {0.7f, 0.022f}})
        .Tube(kBlued, {{0.68f, 0.022f}, {0.7f, 0.042f}, {0.97f, 0.042f}, {0.98f, 0.03f}})
        .Tube(snow, {{0.76f, 0.045f}, {0.88f, 0.045f}})
        .Slab(kBlued, 0.05f, {{0.42f, 0.05f}, {0.45f, 0.05f}, {0.56f, -0.085f}, {0.535f, -0.1f}})
        .Drum(kSteel, 0.12f, {0.03f, 0.11f}, 0.02f)
        .Scope(kBlued, kLens, -0.05f, 0.35f, 0.052f)
        .Muzzle(0.98f, 0.015f)
        .Done();
}

/// Made to stop lorries.
Model HeavyRifle() {
    const Finish red = 0xD9382F;
    return Gunsmith()
        .Grip(kBlued, kGold)
        .Slab(kBlued, 0.08f,
              {{-0.31f, -0.04f}, {-0.22f, -0.04f}, {-0.19f, 0.055f}, {0.1f, 0.055f}, {0.1f, 0.12f}, {-0.31f, 0.12f}})
        .Block(kGold, 0.085f, {-0.33f, -0.045f}, {-0.305f, 0.16f})
        .Slab(red, 0.094f,
              {{-0.3f, 0.095f}, {0.08f, 0.095f}, {0.11f, 0.045f}, {0.58f, 0.045f}, {0.64f, 0.17f}, {-0.3f, 0.17f}})
        .Row(kBlued, 0.097f, {0.32f, 0.11f}, {0.365f, 0.14f}, 4, 0.065f)
        .Block(kGold, 0.097f, {0.13f, 0.07f}, {0.56f, 0.082f})
        .Slab(kGunmetal, 0.06f, {{0.125f, 0.05f}, {0.125f, -0.1f}, {0.27f, -0.065f}, {0.27f, 0.05f}})
        .Slab(kGunmetal, 0.06f,
              {{0.36f, 0.05f}, {0.36f, 0.0f}, {0.66f, 0.0f}, {0.66f, 0.022f}, {0.4f, 0.022f}, {0.4f, 0.05f}})
        .Tube(kSteel, {{0.6f, 0.03f}, {0.92f, 0.027f}})
        .Slab(kBlued, 0.11f,
              {{0.89f, 0.085f}, {0.92f, 0.06f}, {1.04f, 0.06f}, {1.04f, 0.16f}, {0.92f, 0.16f}, {0.89f, 0.135f}})
        .Row({0xFF8A3C, Paint::Glow}, 0.113f, {0.93f, 0.08f}, {0.948f, 0.14f}, 3, 0.035f)
        .Scope(kBlued, {0xFF5A4D, Paint::Glow}, -0.06f, 0.36f, 0.058f)
        .Muzzle(1.04f, 0.024f)
        .Done();
}

} // namespace

Models SniperRifles() {
    // The ids must stay distinct from those of the other guns, since BakeFigures writes all of
    // them under the same two prefixes.
    return {{"101", HuntingRifle()}, {"102", MarksmanRifle()}, {"103", ArcticRifle()}, {"104", HeavyRifle()}};
}

} // namespace Bake
