#pragma once

// Private to this folder.

#include "Engine/Physics/Shape.h"

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <vector>

// Our solids and maths types as Bullet wants them.
namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

/// Bullet's own pools take megabytes, and a visible pause to set up.
btDefaultCollisionConstructionInfo SmallPools();

/// To be placed at `shape.pose`.
std::shared_ptr<btCollisionShape> ToBullet(const Shape& shape);

Vec3 ClosestOnTriangles(const std::vector<Vec3>& corners, Vec3 point);

/// Triangles in world space, indexed for rays and contacts.
class TriangleMesh {
public:
    /// Three corners for each triangle, and one triangle at least.
    explicit TriangleMesh(std::vector<Vec3> corners);

    const std::vector<Vec3>& Corners() const { return m_corners; }
    btBvhTriangleMeshShape& Solid() { return *m_solid; }

    std::optional<Entry> Cast(const Ray& ray, float length) const;
    /// Those of the triangles that may touch the region.
    std::vector<Vec3> CornersIn(const Bounds& region) const;

private:
    std::vector<Vec3> m_corners;
    btTriangleMesh m_triangles;
    std::unique_ptr<btBvhTriangleMeshShape> m_solid;
};

} // namespace Engine
