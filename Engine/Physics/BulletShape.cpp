/*
 * Turns the engine's shapes into Bullet's and asks Bullet for ways out of overlaps, ray hits on
 * meshes, nearby triangles and closest points. Bullet hands most answers to callbacks, so small
 * collectors are filled during a query and read after it. A mesh is indexed once, at construction,
 * and its later queries and overlap tests share that index.
 */
#include "Engine/Physics/BulletShape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

namespace Engine {
namespace {

// Bullet passes over hits beyond m_hitFraction and sets it to what reportHit returns, so each
// accepted hit shortens the search and the last one kept is the nearest.
struct NearestFront final : btTriangleRaycastCallback {
    float length;
    std::optional<Entry> entry;

    NearestFront(const Ray& ray, float rayLength)
        : btTriangleRaycastCallback(ToBullet(ray.origin), ToBullet(ray.At(rayLength)), kF_FilterBackfaces),
          length(rayLength) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        // Returning the old fraction ignores a hit this close to the start but leaves farther
        // triangles in reach. With a length of 10, a fraction of 0.25 is a hit at 2.5.
        if (fraction * length <= Shape::kSkin)
            return m_hitFraction;
        entry = {fraction * length, FromBullet(normal)};
        return fraction;
    }
};

struct TriangleList final : btTriangleCallback {
    std::vector<Vec3> corners;

    void processTriangle(btVector3* triangle, int, int) override {
        corners.insert(corners.end(), {FromBullet(triangle[0]), FromBullet(triangle[1]), FromBullet(triangle[2])});
    }
};

struct DeepestContact final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* mover = nullptr;
    float depth = 0;
    std::optional<Vec3> wayOut;

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative where solids overlap, and depth starts at 0, so solids that
        // merely touch leave wayOut empty.
        if (-contact.getDistance() > depth) {
            depth = -contact.getDistance();
            // The normal points from the second object towards the first, and Bullet may swap the
            // two, so the sign turns when the mover is second.
            wayOut = FromBullet(contact.m_normalWorldOnB) * (first->getCollisionObject() == mover ? depth : -depth);
        }
        return 0;
    }
};

} // namespace

btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int kPoolSize = 64;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return pools;
}

std::shared_ptr<btCollisionShape> ToBullet(const Shape& shape) {
    // The pointer shares ownership of the whole mesh, so the index is neither copied nor freed
    // while Bullet uses it.
    if (shape.kind == Shape::Kind::Mesh)
        return {shape.mesh, &shape.mesh->Solid()};
    if (shape.kind == Shape::Kind::Box)
        return std::make_shared<btBoxShape>(ToBullet(shape.extent));
    if (shape.halfLength == 0)
        return std::make_shared<btSphereShape>(shape.radius);
    // Bullet measures a capsule between the centres of its caps: radius 0.3 and halfLength 0.6
    // give 1.2 here, and 1.8 from tip to tip.
    return std::make_shared<btCapsuleShape>(shape.radius, 2 * shape.halfLength);
}

std::optional<Vec3> Shape::WayOutOf(const Shape& other) const {
    if (!Touches(other.bounds))
        return std::nullopt;
    // Built at the first call and shared by later ones, so two calls must not run at the same
    // time.
    static btDefaultCollisionConfiguration configuration(SmallPools());
    static btCollisionDispatcher dispatcher(&configuration);
    static btDbvtBroadphase broadphase;
    static btCollisionWorld world(&dispatcher, &broadphase, &configuration);

    const auto ownSolid = ToBullet(*this), otherSolid = ToBullet(other);
    btCollisionObject mover, obstacle;
    mover.setCollisionShape(ownSolid.get());
    mover.setWorldTransform(ToBullet(pose));
    obstacle.setCollisionShape(otherSolid.get());
    obstacle.setWorldTransform(ToBullet(other.pose));

    DeepestContact deepest;
    deepest.mover = &mover;
    world.contactPairTest(&mover, &obstacle, deepest);
    return deepest.wayOut;
}

TriangleMesh::TriangleMesh(std::vector<Vec3> corners) : m_corners(std::move(corners)) {
    for (std::size_t i = 0; i < m_corners.size(); i += 3)
        m_triangles.addTriangle(ToBullet(m_corners[i]), ToBullet(m_corners[i + 1]), ToBullet(m_corners[i + 2]));
    // The shape builds its tree at once and keeps a pointer to m_triangles, which must be complete
    // by now and outlive it.
    m_solid = std::make_unique<btBvhTriangleMeshShape>(&m_triangles, true);
}

std::optional<Entry> TriangleMesh::Cast(const Ray& ray, float length) const {
    NearestFront nearest(ray, length);
    m_solid->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.entry;
}

std::vector<Vec3> TriangleMesh::CornersIn(const Bounds& region) const {
    TriangleList found;
    m_solid->processAllTriangles(&found, ToBullet(region.min), ToBullet(region.max));
    return std::move(found.corners);
}

Vec3 ClosestOnTriangles(const std::vector<Vec3>& corners, Vec3 point) {
    // The list must not be empty. Its first corner lies on a triangle, so it is a valid candidate
    // to start from.
    Vec3 closest = corners[0];
    btVoronoiSimplexSolver solver;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        btSubSimplexClosestResult result;
        solver.closestPtPointTriangle(ToBullet(point), ToBullet(corners[i]), ToBullet(corners[i + 1]),
                                      ToBullet(corners[i + 2]), result);
        const Vec3 candidate = FromBullet(result.m_closestPointOnSimplex);
        if (glm::distance(candidate, point) < glm::distance(closest, point))
            closest = candidate;
    }
    return closest;
}

} // namespace Engine
