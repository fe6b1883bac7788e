#pragma once

#include "Engine/Animation/Pose.h"
#include "Engine/Math/Bounds.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class TriangleMesh;

/// Where a ray enters a solid.
struct Entry {
    float distance = 0;
    Vec3 normal;
};

/// A solid in world space.
struct Shape {
    enum class Kind { Box, Capsule, Mesh };

    /// A point this near the surface is on it.
    static constexpr float kSkin = 5e-4f;

    Kind kind = Kind::Box;
    Pose pose;
    /// A box's half size.
    Vec3 extent;
    /// A capsule's: its core runs `halfLength` either way along the y axis. A sphere is a capsule of no length.
    float radius = 0;
    float halfLength = 0;
    std::shared_ptr<TriangleMesh> mesh;
    Bounds bounds;

    static Shape Box(const Pose& pose, Vec3 extent);
    static Shape Capsule(const Pose& pose, float radius, float halfLength);
    /// Three corners for each triangle.
    static Shape Mesh(std::vector<Vec3> corners);

    /// Nothing for a ray that starts inside or on the surface. The direction must be of unit length.
    std::optional<Entry> Cast(const Ray& ray, float length) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Whether the closest point is within `distance`. On a mesh this is much quicker than finding it.
    bool IsNear(Vec3 point, float distance) const;
    /// Whether the bounds meet.
    bool Touches(const Bounds& region) const;
    /// The shortest move that takes this solid out of another; nothing when they are apart.
    std::optional<Vec3> WayOutOf(const Shape& other) const;
    /// Three corners for each triangle of the surface; a capsule gives its box.
    std::vector<Vec3> Triangles() const;
};

/// Whether a ray, of unit direction, comes within `radius` of a point.
inline bool PassesNear(const Ray& ray, float length, Vec3 point, float radius) {
    const Vec3 miss = ray.At(glm::clamp(glm::dot(point - ray.origin, ray.direction), 0.0f, length)) - point;
    return glm::dot(miss, miss) <= radius * radius;
}

} // namespace Engine
