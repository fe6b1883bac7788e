/*
 * Works out the light of one picture from the weather, the heading of the sun and two intensities,
 * in linear amounts that the mesh shader adds up before it takes the root.
 */
#include "Engine/Render/Lighting.h"

#include "Engine/Render/Light.h"
#include "Engine/Scene/Node.h"

namespace Engine {
namespace {

constexpr float kSunSwing = -42;
/// Brings sun and sky together to about 1 on level ground.
constexpr float kSunStrength = 0.62f;
constexpr float kAmbientStrength = 0.98f;

Vec3 Linear(Color color) {
    return color.ToVec4() * color.ToVec4();
}

} // namespace

// fogEnd is held at least 1 past fogStart because MeshProgram::Begin divides by their difference.
Lighting Lighting::Of(const Weather& weather, Quat heading, float sunIntensity, float ambientIntensity) {
    return {.toSun = FromEuler({0, kSunSwing, 0}) * heading * -kForward,
            .sun = Linear(weather.sunColor) * (sunIntensity * kSunStrength),
            .sky = Linear(weather.ambientSky) * (ambientIntensity * kAmbientStrength),
            .ground = Linear(weather.ambientGround) * (ambientIntensity * kAmbientStrength),
            .fogColor = weather.horizon.ToVec4(),
            .fogStart = weather.fogStart,
            .fogEnd = std::max(weather.fogEnd, weather.fogStart + 1)};
}

Lighting Lighting::OfWorld() {
    const Ref<Light> sun = Light::Sun();
    return Of(Atmosphere::Current(), sun ? sun->Host().Rotation() : Quat(), sun ? sun->intensity : 0,
              Light::AmbientIntensity());
}

} // namespace Engine
