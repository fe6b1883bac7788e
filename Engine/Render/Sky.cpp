/*
 * Builds a dome of coloured rings and a set of flat clouds as one model of radius 1, and adds it
 * to a draw list centred on the eye. The model is kept between calls and rebuilt when the weather
 * differs from the one it was built for. Colours are baked into the vertices, and the dome's
 * colour for an elevation is also what the clouds are mixed with.
 */
#include "Engine/Render/Sky.h"

#include "Engine/Math/Random.h"

#include <memory>

namespace Engine {
namespace {

constexpr int kSegments = 16;
constexpr std::array kRingElevations{1.f, 6.f, 12.f, 20.f, 30.f, 45.f, 90.f};
/// The elevation from which the sky has its full colour.
constexpr float kDeepElevation = 45;
constexpr int kCloudCount = 40;
/// Neighbouring clouds share a mesh, so that those behind the eye are culled.
constexpr int kCloudsPerMesh = 4;
constexpr int kLobeSegments = 8;
/// Inside the dome, whose flat faces come nearer than its radius of 1.
constexpr float kCloudDistance = 0.88f;

// Pitch counts downwards, hence the minus sign.
Vec3 Towards(float azimuth, float elevation) {
    return FromEuler({-elevation, azimuth, 0}) * kForward;
}

Color SkyColor(const Weather& weather, float elevation) {
    const float haze = 1 - glm::clamp((elevation - kRingElevations.front()) / kDeepElevation, 0.f, 1.f);
    return Lerp(weather.zenith, weather.horizon, haze * haze);
}

std::uint32_t AddVertex(Mesh& mesh, Vec3 position, Color color) {
    mesh.vertices.push_back({.position = position, .normal = kUp, .color = ToBytes(color), .paint = Paint::Glow});
    mesh.bounds.Add(position);
    return std::uint32_t(mesh.vertices.size() - 1);
}

void AddDome(Mesh& mesh, const Weather& weather) {
    for (const float elevation : kRingElevations)
        for (int i = 0; i < kSegments; ++i)
            AddVertex(mesh, Towards(360.f * float(i) / kSegments, elevation), SkyColor(weather, elevation));
    // Stops one ring short, as each step joins a vertex to the ring above it. The last vertex of a
    // ring wraps to the first of the same ring: low 15 gives next 0, not 16. This needs a mesh
    // that holds nothing but the dome.
    for (std::uint32_t low = 0; low + kSegments < mesh.vertices.size(); ++low) {
        const std::uint32_t next = low - low % kSegments + (low + 1) % kSegments;
        mesh.indices.insert(mesh.indices.end(), {low, low + kSegments, next, next, low + kSegments, next + kSegments});
    }
}

/// A row of half discs on one flat base, the tallest in the middle; angles are degrees of sky.
void AddCloud(Mesh& mesh, const Weather& weather, int index, RandomStream& random) {
    // Steps of the golden ratio never put two neighbours at the same height.
    const float height = glm::fract(float(index) * 0.618f);
    // Each cloud strays by up to 0.6 of its 9 degree step, so the clouds keep their order round
    // the sky and those sharing a mesh stay close together.
    const float azimuth = 360 * (float(index) + random.Float(0, 0.6f)) / kCloudCount;
    // The power of 1.5 gathers clouds near the horizon: a height of 0.5 gives about 18.7 degrees,
    // not 24.
    const float elevation = Lerp(6.f, 42.f, height * std::sqrt(height));
    const float size = Lerp(1.3f, 3.4f, height) * random.Float(0.8f, 1.2f);
    const Quat facing = FromEuler({-elevation, azimuth, 0});
    const auto add = [&](Vec2 degrees) {
        // Half strength at the flat base, full from about 0.77 of the size upwards, so the base
        // melts into the sky.
        const float strength = weather.cloudColor.a * Lerp(0.5f, 1.f, std::min(degrees.y / size * 1.3f, 1.f));
        const Color color = Lerp(SkyColor(weather, elevation), weather.cloudColor, strength);
        return AddVertex(mesh, facing * Vec3(glm::radians(degrees), 1) * kCloudDistance, color);
    };
    // Mirrors where the lobes sit but not the lobes themselves, so the triangles keep their
    // winding.
    const float lean = random.Int(0, 2) == 0 ? -1 : 1;
    // Offset and radius as shares of the size: at size 2 the last lobe sits 3.9 degrees out, with
    // a radius of about 0.65 to 0.8.
    for (const Vec2& lobe : {Vec2(0, 1), Vec2(-1.05f, 0.62f), Vec2(1.1f, 0.72f), Vec2(1.95f, 0.38f)}) {
        const Vec2 center(lobe.x * size * lean, 0);
        const float radius = lobe.y * size * random.Float(0.85f, 1.05f);
        const std::uint32_t hub = add(center);
        for (int i = 0; i <= kLobeSegments; ++i) {
            const float angle = kPi * float(i) / kLobeSegments;
            const std::uint32_t rim = add(center + Vec2(-std::cos(angle), 0.85f * std::sin(angle)) * radius);
            if (i > 0)
                mesh.indices.insert(mesh.indices.end(), {hub, rim - 1, rim});
        }
    }
}

std::unique_ptr<Model> BuildSky(const Weather& weather) {
    auto sky = std::make_unique<Model>();
    AddDome(sky->meshes.emplace_back(), weather);
    // The fixed seed gives the same cloud places for every weather, so a change of weather
    // recolours them without moving them.
    RandomStream random(3);
    for (int i = 0; weather.cloudColor.a > 0 && i < kCloudCount; ++i)
        AddCloud(i % kCloudsPerMesh == 0 ? sky->meshes.emplace_back() : sky->meshes.back(), weather, i, random);
    return sky;
}

} // namespace

void SubmitSky(DrawList& list, const Weather& weather, float distance) {
    static Weather builtFor;
    static std::unique_ptr<Model> sky;
    if (!sky || builtFor != weather) {
        sky = BuildSky(weather);
        builtFor = weather;
    }
    // Marks where the sky's own draws begin, so that those already in the list keep their depth
    // and fog.
    const std::size_t first = list.meshes.size();
    list.AddModel(*sky, nullptr, Compose(list.view.eye, Quat(), Vec3(distance)));
    for (MeshDraw& draw : std::span(list.meshes).subspan(first)) {
        draw.depth = std::numeric_limits<float>::max();
        draw.fogged = false;
    }
}

} // namespace Engine
