/*
 * Builds solids in world space and answers where a ray enters them, which point is closest and
 * whether they lie near something. Boxes and capsules are solved in their own space, with the pose
 * undone, and the result is turned back; meshes hold world corners and hand the work to their
 * triangles. Bounds are computed when a solid is built and serve as the quick first test, so a
 * solid that moves has to be built anew.
 */
#include "Engine/Physics/Shape.h"

#include "Engine/Physics/BulletShape.h"

#include <glm/vector_relational.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Adds up what each half side contributes along a world axis: a box of half size 1 turned 45
// degrees about y reaches 0.71 + 0.71 = 1.41 along x. The rounding of a capsule is the same in all
// directions.
Bounds BoundsOf(const Pose& pose, Vec3 extent, float rounding) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * extent.x + glm::abs(axes[1]) * extent.y + glm::abs(axes[2]) * extent.z + rounding;
    return {pose.position - reach, pose.position + reach};
}

Vec3 OnCore(Vec3 point, float halfLength) {
    return {0, std::clamp(point.y, -halfLength, halfLength), 0};
}

/// These take a ray in the solid's own space.
std::optional<Entry> CastBox(const Ray& ray, Vec3 extent) {
    if (glm::all(glm::lessThanEqual(glm::abs(ray.origin), extent + Shape::kSkin)))
        return std::nullopt;
    Entry entry;
    float exit = std::numeric_limits<float>::max();
    // Keeps the last entry and the first exit over the three pairs of faces. From x = -3 along +x
    // at half size 1, entry is 2, exit is 4 and the normal is -x.
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        if (direction == 0) {
            if (std::abs(origin) > extent[axis])
                return std::nullopt;
            continue;
        }
        const float side = direction > 0 ? -1 : 1;
        exit = std::min(exit, (-side * extent[axis] - origin) / direction);
        if (const float distance = (side * extent[axis] - origin) / direction; distance > entry.distance) {
            // Starting afresh clears the normal of the axis that led before.
            entry = {distance};
            entry.normal[axis] = side;
        }
    }
    return entry.distance > 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// Where the line first comes within `radius` of the origin; negative when it never does, or did so behind its start.
/// Measured from the point of closest approach, which keeps a hit on a head 100 m away exact.
float EnterRound(Vec3 origin, Vec3 direction, float radius) {
    // A flattened direction can be shorter than unit length; dividing by its square keeps the
    // result in distances along the ray.
    const float speed = glm::dot(direction, direction);
    if (speed == 0)
        return -1;
    const float closest = -glm::dot(origin, direction) / speed;
    const Vec3 miss = origin + direction * closest;
    const float depth = radius * radius - glm::dot(miss, miss);
    return depth < 0 ? -1 : closest - std::sqrt(depth / speed);
}

std::optional<Entry> CastCapsule(const Ray& ray, float radius, float halfLength) {
    if (glm::distance(ray.origin, OnCore(ray.origin, halfLength)) <= radius + Shape::kSkin)
        return std::nullopt;
    const Vec3 flat{1, 0, 1};
    // Dropping y turns the side into an endless cylinder; a hit past the core, or a ray along the
    // axis, is left to the two end balls.
    float distance = EnterRound(ray.origin * flat, ray.direction * flat, radius);
    if (distance < 0 || std::abs(ray.At(distance).y) > halfLength) {
        const float top = EnterRound(ray.origin - kUp * halfLength, ray.direction, radius);
        const float bottom = EnterRound(ray.origin + kUp * halfLength, ray.direction, radius);
        // A miss is negative, so max picks the single hit out of -1 and 4, and min the nearer of 3
        // and 5.
        distance = top < 0 || bottom < 0 ? std::max(top, bottom) : std::min(top, bottom);
    }
    if (distance < 0)
        return std::nullopt;
    const Vec3 point = ray.At(distance);
    return Entry{distance, Normalized(point - OnCore(point, halfLength))};
}

} // namespace

Shape Shape::Box(const Pose& pose, Vec3 extent) {
    return {.kind = Kind::Box, .pose = pose, .extent = extent, .bounds = BoundsOf(pose, extent, 0)};
}

Shape Shape::Capsule(const Pose& pose, float radius, float halfLength) {
    return {.kind = Kind::Capsule,
            .pose = pose,
            .extent = kUp * halfLength + radius,
            .radius = radius,
            .halfLength = halfLength,
            .bounds = BoundsOf(pose, kUp * halfLength, radius)};
}

Shape Shape::Mesh(std::vector<Vec3> corners) {
    Shape shape{.kind = Kind::Mesh};
    // Has to run before the corners are moved into the mesh.
    for (const Vec3& corner : corners)
        shape.bounds.Add(corner);
    shape.mesh = std::make_shared<TriangleMesh>(std::move(corners));
    return shape;
}

std::optional<Entry> Shape::Cast(const Ray& ray, float length) const {
    if (kind == Kind::Mesh)
        return mesh->Cast(ray, length);
    const Quat back = glm::conjugate(pose.rotation);
    // Rotation keeps lengths, so distances found here hold in the world.
    const Ray local{back * (ray.origin - pose.position), back * ray.direction};
    const auto entry = kind == Kind::Box ? CastBox(local, extent) : CastCapsule(local, radius, halfLength);
    if (!entry || entry->distance > length)
        return std::nullopt;
    return Entry{entry->distance, pose.rotation * entry->normal};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (kind == Kind::Mesh)
        return ClosestOnTriangles(mesh->Corners(), point);
    const Vec3 local = pose.Inverse() * point;
    if (kind == Kind::Box)
        return pose * glm::clamp(local, -extent, extent);
    const Vec3 core = OnCore(local, halfLength);
    // A point inside is its own answer, which also keeps a zero vector from being normalised.
    return glm::distance(local, core) <= radius ? point : pose * (core + Normalized(local - core) * radius);
}

bool Shape::IsNear(Vec3 point, float distance) const {
    const Bounds region{point - distance, point + distance};
    if (!Touches(region))
        return false;
    if (kind != Kind::Mesh)
        return glm::distance(ClosestPoint(point), point) < distance;
    // Only triangles found in the region are measured; when there are none, the mesh is not near.
    const std::vector<Vec3> corners = mesh->CornersIn(region);
    return !corners.empty() && glm::distance(ClosestOnTriangles(corners, point), point) < distance;
}

bool Shape::Touches(const Bounds& region) const {
    return bounds.min.x <= region.max.x && bounds.max.x >= region.min.x && bounds.min.z <= region.max.z &&
           bounds.max.z >= region.min.z && bounds.min.y <= region.max.y && bounds.max.y >= region.min.y;
}

std::vector<Vec3> Shape::Triangles() const {
    if (kind == Kind::Mesh)
        return mesh->Corners();
    // Bits 0, 1 and 2 of a corner's number choose its side in x, y and z.
    constexpr std::array kCorners{0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                  2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    std::vector<Vec3> corners;
    // Corner 5 is 101 in binary, which gives +x, -y, +z.
    for (const int corner : kCorners)
        corners.push_back(pose * (extent * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1)));
    return corners;
}

} // namespace Engine
