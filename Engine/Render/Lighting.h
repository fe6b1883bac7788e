#pragma once

#include "Engine/Render/Atmosphere.h"

namespace Engine {

/// The light of one picture. Amounts of light are linear, so that they add up; the fog's colour is as on screen.
struct Lighting {
    Vec3 toSun;
    Vec3 sun;
    Vec3 sky;
    Vec3 ground;
    Vec3 fogColor;
    float fogStart;
    float fogEnd;

    /// `heading` is the rotation of the light's node.
    static Lighting Of(const Weather& weather, Quat heading, float sunIntensity, float ambientIntensity);
    /// From the live Atmosphere and Light.
    static Lighting OfWorld();
};

} // namespace Engine
