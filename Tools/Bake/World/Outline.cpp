/*
 * Builds, clips, grows and measures convex polygons on the ground plan. Corners must run
 * anticlockwise, because the left of an edge is taken as inside: Winding is positive there, and
 * Grown pushes to the right. The functions share no state beyond a tolerance that absorbs
 * rounding.
 */
#include "Tools/Bake/World/Outline.h"

#include "Engine/Math/Color.h"

#include <algorithm>
#include <utility>

namespace Bake {

using Engine::Vec2;

namespace {

constexpr float kTolerance = 1e-3f;

Vec2 After(const Outline& outline, std::size_t index) {
    return outline[(index + 1) % outline.size()];
}

} // namespace

Outline ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            // Counting from `start` keeps the second pass, which builds the upper chain, from
            // eating into the lower one. Corners that lie on a straight line are dropped too.
            while (hull.size() >= start + 2 && Winding(hull[hull.size() - 2], hull.back(), point) <= kTolerance)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a pass is the first of the next, so it would appear twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline Overlap(Outline shape, const Outline& window) {
    for (std::size_t edge = 0; edge < window.size() && !shape.empty(); ++edge) {
        const auto side = [&](Vec2 point) { return Winding(window[edge], After(window, edge), point); };
        shape = Clipped(shape, side, Engine::Lerp<Vec2>);
    }
    return shape;
}

Outline Grown(const Outline& outline, float distance) {
    Outline grown = outline;
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const Vec2 along = After(outline, edge) - outline[edge];
        // The edge's right-hand normal. A corner collects the push of both its edges: growing a
        // unit square by 0.5 moves (0, 0) to (-0.5, -0.5).
        const Vec2 outwards = Vec2(along.y, -along.x) * (distance / std::max(glm::length(along), kTolerance));
        grown[edge] += outwards;
        grown[(edge + 1) % outline.size()] += outwards;
    }
    return grown;
}

bool Contains(const Outline& outline, Vec2 point) {
    for (std::size_t edge = 0; edge < outline.size(); ++edge)
        if (Winding(outline[edge], After(outline, edge), point) < -kTolerance)
            return false;
    // With fewer than three corners there is no inside.
    return outline.size() >= 3;
}

bool Contains(const Outline& outline, const Outline& inner) {
    return std::ranges::all_of(inner, [&](Vec2 point) { return Contains(outline, point); });
}

float SurfaceOf(const Outline& outline) {
    float doubled = 0;
    // A fan of triangles from corner 0; each Winding is twice a triangle's area.
    for (std::size_t i = 2; i < outline.size(); ++i)
        doubled += Winding(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

} // namespace Bake
