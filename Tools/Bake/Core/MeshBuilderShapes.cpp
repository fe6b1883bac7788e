/*
 * Reduces every ready-made shape to rings for Loft or to flat polygons, which then pass through
 * the builder's current transform and settings. Ellipse and Rectangle list their points in one
 * shared turning direction, and the shapes rely on it to keep faces outward. Shapes that run
 * another way turn the points into their own frame or swap the rings.
 */
#include "Tools/Bake/Core/MeshBuilder.h"

#include "Tools/Bake/Core/Plane.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {
namespace {

/// Cuts an anticlockwise outline into triangles by clipping off one corner at a time.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    std::size_t at = 0, tried = 0;
    while (outline.size() >= 3) {
        const std::size_t count = outline.size();
        at %= count;
        const Vec2 a = outline[(at + count - 1) % count], b = outline[at], c = outline[(at + 1) % count];
        // Points on the triangle's edge count as inside, but points in the same place as one of
        // its corners don't block the cut.
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && std::min({Winding(a, b, p), Winding(b, c, p), Winding(c, a, p)}) >= 0;
        };
        // A corner can go if it doesn't bend inwards and no other point lies in its triangle.
        // Corners on a straight line pass too; their empty triangles are dropped later by AddFace.
        // The last three points are taken as they are.
        if (count == 3 || (Winding(a, b, c) >= 0 && std::ranges::none_of(outline, inside))) {
            triangles.push_back({a, b, c});
            outline.erase(outline.begin() + std::ptrdiff_t(at));
            // Progress starts the count afresh; more failures in a row than there are corners mean
            // that none can be cut.
            tried = 0;
        } else if (++at, ++tried > count) {
            throw std::runtime_error("an outline crosses itself");
        }
    }
    return triangles;
}

} // namespace

std::vector<Vec3> Ellipse(Vec3 center, Vec2 radii, int sides) {
    std::vector<Vec3> points;
    for (int side = 0; side < sides; ++side) {
        // The half step puts a side, not a corner, at +z: four sides give corners at 45, 135, 225
        // and 315 degrees.
        const float angle = 2 * kPi * (float(side) + 0.5f) / float(sides);
        points.push_back(center + Vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y));
    }
    return points;
}

std::vector<Vec3> Rectangle(Vec3 center, Vec2 size, float bevel) {
    const float x = size.x / 2, z = size.y / 2;
    std::vector<Vec3> points{{x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, z}};
    if (bevel > 0) {
        // Stops at the middle, so that a bevel wider than half the side can't make the points
        // cross over.
        const float u = std::max(0.0f, x - bevel), w = std::max(0.0f, z - bevel);
        points = {{u, 0, z}, {x, 0, w}, {x, 0, -w}, {u, 0, -z}, {-u, 0, -z}, {-x, 0, -w}, {-x, 0, w}, {-u, 0, z}};
    }
    for (Vec3& point : points)
        point += center;
    return points;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    return TaperedBox(center - kUp * (size.y / 2), {size.x, size.z}, kUp * size.y, {size.x, size.z});
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    const Vec2 full(size.x, size.z);
    const auto end = [&](float side) {
        Ring ring;
        const auto corners = Rectangle(center + kUp * (side * size.y / 2), full - 2 * bevel);
        // Each corner goes in twice to match the eight points of the bevelled rings. The doubled
        // points make a triangle at each corner of the box and empty faces that AddFace drops.
        for (const Vec3& corner : corners)
            ring.points.insert(ring.points.end(), 2, corner);
        return ring;
    };
    // A unit cube with a bevel of 0.1 gets full-width rings at 0.4 above and below the centre, and
    // ends 0.8 wide at 0.5.
    const Vec3 rise = kUp * (size.y / 2 - bevel);
    return Loft({end(-1), {Rectangle(center - rise, full, bevel)}, {Rectangle(center + rise, full, bevel)}, end(1)});
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 foot, Vec2 footSize, Vec3 rise, Vec2 topSize, float bevel) {
    const Ring first{Rectangle(foot, footSize, bevel)}, second{Rectangle(foot + rise, topSize, bevel)};
    // The points are in order for a loft that runs upwards, so a box that hangs down starts from
    // its lower end.
    return rise.y < 0 ? Loft({second, first}) : Loft({first, second});
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, bool capped) {
    const Vec3 axis = glm::normalize(to - from);
    // Within about 26 degrees of the z axis the cross product with kForward gets too short to rely
    // on, so kUp takes over. The two ends must differ, or there is no axis.
    const Vec3 right = glm::normalize(std::abs(axis.z) < 0.9f ? glm::cross(axis, kForward) : glm::cross(kUp, axis));
    const Vec3 forward = glm::cross(right, axis);
    const auto ring = [&](Vec3 center, float radius) {
        Ring result{Ellipse({}, Vec2(radius), sides)};
        for (Vec3& point : result.points)
            point = center + right * point.x + forward * point.z;
        return result;
    };
    return Loft({ring(from, fromRadius), ring(to, toRadius)}, capped, capped);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int sides, int bands) {
    std::vector<Vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        // Equal angles from pole to pole: 5 bands give 4 rings, 36 degrees apart, the first with
        // radius 0.59 at height -0.81.
        const float angle = kPi * float(band) / float(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    // The profile is a unit sphere; the scope stretches it to the radii and puts the transform
    // back on return.
    const auto scope = Push(center, {}, radii);
    return Lathe({}, profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 foot, const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile)
        rings.push_back({Ellipse(foot + kUp * point.y, Vec2(point.x), sides)});
    // A profile closes its own ends by starting and finishing at radius 0.
    return Loft(rings, false, false);
}

MeshBuilder& MeshBuilder::Extrude(std::vector<Vec2> outline, float width) {
    float area = 0;
    // The signed areas add up correctly for concave outlines too. The square (0,0), (0,1), (1,1),
    // (1,0) gives -2 and is reversed, as Triangulate needs.
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Winding(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);

    const auto left = [&](Vec2 point) { return Vec3(-width / 2, point.y, point.x); };
    const auto right = [&](Vec2 point) { return Vec3(width / 2, point.y, point.x); };
    Ring leftRing, rightRing;
    for (const Vec2& point : outline) {
        leftRing.points.push_back(left(point));
        rightRing.points.push_back(right(point));
    }
    // The sides may be concave, which a cap's fan can't fill, so they are laid in triangles. The
    // order is reversed on the right, since that side is seen from the other direction.
    for (const auto& [a, b, c] : Triangulate(outline))
        Polygon({left(a), left(b), left(c)}).Polygon({right(c), right(b), right(a)});
    return Loft({rightRing, leftRing}, false, false);
}

} // namespace Bake
