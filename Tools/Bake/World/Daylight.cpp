#include "Tools/Bake/World/Scenery.h"

#include <algorithm>
#include <cmath>
#include <map>

// The game's sun turns with the camera, which suits figures but would swing a whole street's light about. So a map
// carries its own light in its colours, and is drawn unlit.
namespace Bake {
namespace {

constexpr float kShadowLift = 0.005f;
/// Without it, a sliver of sunlit floor shows under the lifted shadow's near edge.
constexpr float kShadowOverhang = 0.025f;
constexpr float kSmallestShadow = 0.04f;
/// Upright faces darken towards the foot of their piece: by this much, over this height.
constexpr float kContactDarkening = 0.13f;
constexpr float kContactHeight = 1.2f;
/// The share of the sunlight that the ground throws back on whatever stands in shade.
constexpr float kBounce = 0.35f;
constexpr float kExposure = 1.06f;
constexpr float kMottle = 0.035f;

Color Scaled(Color color, float factor) {
    return color * Color{factor, factor, factor};
}

bool HitsBox(const Ray& ray, const Bounds& box) {
    const Vec3 a = (box.min - ray.origin) / ray.direction, b = (box.max - ray.origin) / ray.direction;
    const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) + 0.15f < std::min({leave.x, leave.y, leave.z});
}

Color LightOn(const Vertex& vertex, float foot, const Daylight& daylight, const std::vector<Bounds>& masses) {
    const Vec3 normal = vertex.normal;
    const float facing = glm::dot(normal, daylight.toSun);
    const Ray toSun{vertex.position + normal * 0.05f, daylight.toSun};
    const bool sunny =
        facing > 0 && std::ranges::none_of(masses, [&](const Bounds& box) { return HitsBox(toSun, box); });

    // The sky is brighter overhead and on the sun's side, which keeps the form of what stands in shade.
    const Color shade = Scaled(Lerp(daylight.shade, daylight.sunlight, kBounce), 1 + 0.1f * normal.y + 0.1f * facing);
    const Color light = Lerp(shade, daylight.sunlight, sunny ? std::min(1.0f, 0.25f + facing) : 0);
    const float nearness = 1 - std::clamp((vertex.position.y - foot) / kContactHeight, 0.0f, 1.0f);
    return Scaled(light, kExposure - kContactDarkening * nearness * (1 - std::max(0.0f, normal.y)));
}

Outline ShadowOf(const Caster& caster, float height, Vec3 toSun) {
    std::vector<Vec2> points;
    for (const Vec3& point : caster.points)
        points.push_back(OnPlan(point - toSun * (std::max(0.0f, point.y - height) / toSun.y)));
    return ConvexHull(points);
}

struct Shadow {
    Outline outline;
    Area area;
};

Area AreaOf(const Outline& outline) {
    Area area{outline.at(0), outline.at(0)};
    for (const Vec2& point : outline)
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    return area;
}

/// Largest first.
std::vector<Shadow> ShadowsAt(float height, const std::vector<Caster>& casters, Vec3 toSun) {
    std::vector<Shadow> shadows;
    for (const Caster& caster : casters) {
        // A roof lies a little below the top of the walls that carry it, and is not in their shadow.
        if (caster.bounds.max.y < height + 0.3f)
            continue;
        if (const Outline outline = ShadowOf(caster, height, toSun); outline.size() >= 3)
            shadows.push_back({outline, AreaOf(outline)});
    }
    std::ranges::stable_sort(shadows, std::greater{}, [](const Shadow& shadow) { return SurfaceOf(shadow.outline); });
    return shadows;
}

void AddLevelFace(MeshBuilder& mesh, const Outline& outline, float height, Color color) {
    std::vector<Vec3> points;
    for (auto point = outline.rbegin(); point != outline.rend(); ++point)
        points.emplace_back(point->x, height, point->y);
    mesh.Colored(color, Paint::Glow).Polygon(points);
}

/// Shadows come before the floor under them, so that the depth test spares its hidden pixels.
Part LightFloor(const Floor& floor, const std::vector<Shadow>& shadows, const Daylight& daylight) {
    const Area area = AreaOf(floor.outline);
    const Vec2 middle = (area.min + area.max) / 2.0f;
    const Vec3 foot(middle.x, floor.height, middle.y);
    MeshBuilder mesh;
    std::vector<Outline> laid;
    for (const Shadow& shadow : shadows) {
        const Vec2 shared = glm::min(area.max, shadow.area.max) - glm::max(area.min, shadow.area.min);
        if (shared.x <= 0 || shared.y <= 0)
            continue;
        if (Contains(shadow.outline, floor.outline)) {
            MeshBuilder shaded;
            AddLevelFace(shaded, floor.outline, floor.height, floor.color * daylight.shade);
            return {foot, shaded.Triangles()};
        }
        const Outline overlap = Overlap(shadow.outline, floor.outline);
        const auto covers = [&](const Outline& earlier) { return Contains(earlier, overlap); };
        if (SurfaceOf(overlap) < kSmallestShadow || std::ranges::any_of(laid, covers))
            continue;
        AddLevelFace(mesh, Grown(overlap, kShadowOverhang), floor.height + kShadowLift, floor.color * daylight.shade);
        laid.push_back(shadow.outline);
    }

    const std::size_t sunlit = mesh.Triangles().size();
    AddLevelFace(mesh, floor.outline, floor.height, floor.color * daylight.sunlight);
    for (std::size_t i = sunlit; i < mesh.Triangles().size(); ++i) {
        for (Vertex& corner : mesh.Triangles()[i].corners) {
            const Vec3 at = corner.position;
            const float wave = std::sin(at.x * 0.23f + at.z * 0.11f) * std::sin(at.z * 0.19f - at.x * 0.07f);
            corner.color = Scaled(corner.color, 1 + kMottle * wave);
        }
    }
    return {foot, mesh.Triangles()};
}

} // namespace

void AddDaylight(const Daylight& daylight, Scenery& scenery) {
    for (Part& part : scenery.parts) {
        for (Triangle& triangle : part.triangles) {
            if (triangle.paint != Paint::Glow)
                for (Vertex& corner : triangle.corners)
                    corner.color = corner.color * LightOn(corner, part.foot.y, daylight, scenery.masses);
            triangle.paint = Paint::Glow;
        }
    }

    std::map<float, std::vector<Shadow>> shadowsByHeight;
    for (auto floor = scenery.floors.rbegin(); floor != scenery.floors.rend(); ++floor) {
        const auto [entry, isNew] = shadowsByHeight.try_emplace(floor->height);
        if (isNew)
            entry->second = ShadowsAt(floor->height, scenery.casters, daylight.toSun);
        scenery.parts.push_back(LightFloor(*floor, entry->second, daylight));
    }
}

} // namespace Bake
