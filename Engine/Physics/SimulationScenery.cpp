#include "Engine/Physics/SimulationWorld.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <utility>

// Contacts with a box or a triangle the size of a map are too inexact to rest on, so a fall sees the scenery cut down
// to the region around it.
namespace Engine {
namespace {

/// The scenery is gathered this far around the first body, and afresh when that has strayed.
constexpr float kSceneryReach = 3;
constexpr float kStrayDistance = 1.2f;

/// A bare triangle would let a fast limb through, so each becomes a slab. A wall's is thin, or it would stick out
/// behind.
constexpr float kFloorDepth = 0.6f;
constexpr float kWallDepth = 0.06f;
constexpr float kFloorUpness = 0.5f;
constexpr float kSlabRounding = 0.025f;

Shape CroppedBox(const Shape& box, Vec3 center) {
    const Vec3 local = glm::clamp(box.pose.Inverse() * center, -box.extent, box.extent);
    const Vec3 low = glm::max(local - kSceneryReach, -box.extent);
    const Vec3 high = glm::min(local + kSceneryReach, box.extent);
    return Shape::Box({box.pose * ((low + high) / 2.0f), box.pose.rotation}, (high - low) / 2.0f);
}

/// The part of a convex polygon that is within reach of the origin on every axis.
std::vector<Vec3> CroppedPolygon(std::vector<Vec3> polygon) {
    for (const Vec3& outward : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const std::vector<Vec3> whole = std::exchange(polygon, {});
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const Vec3& from = whole[i];
            const Vec3& to = whole[(i + 1) % whole.size()];
            const float fromExcess = glm::dot(from, outward) - kSceneryReach;
            const float toExcess = glm::dot(to, outward) - kSceneryReach;
            if (fromExcess <= 0)
                polygon.push_back(from);
            if ((fromExcess <= 0) != (toExcess <= 0))
                polygon.push_back(Blend(from, to, fromExcess / (fromExcess - toExcess)));
        }
    }
    return polygon;
}

/// Null when the triangle is out of reach of the origin.
std::shared_ptr<btCollisionShape> SlabBehind(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    const std::vector<Vec3> face = CroppedPolygon({a, b, c});
    if (face.empty() || normal == Vec3(0))
        return nullptr;
    const auto slab = std::make_shared<btConvexHullShape>();
    slab->setMargin(kSlabRounding);
    for (const Vec3& corner : face)
        for (const float depth : {kSlabRounding, normal.y > kFloorUpness ? kFloorDepth : kWallDepth})
            slab->addPoint(ToBullet(corner - normal * depth), false);
    slab->recalcLocalAabb();
    return slab;
}

} // namespace

void Simulation::World::GatherScenery() {
    const Vec3 center = FromBullet(bodies.at(0).rigid->getCenterOfMassPosition());
    if (gatheredAt && glm::distance(center, *gatheredAt) < kStrayDistance)
        return;
    gatheredAt = center;
    for (Obstacle& obstacle : scenery)
        dynamics.removeCollisionObject(&obstacle.object);
    scenery.clear();

    const Bounds region{center - kSceneryReach, center + kSceneryReach};
    for (const Ref<Collider>& collider : Physics::SolidsIn(region, kSceneryLayers)) {
        if (collider->Host().GetAbove<RigidBody>())
            continue;
        const Shape& shape = collider->WorldShape();
        if (shape.kind != Shape::Kind::Mesh) {
            const Shape cropped = shape.kind == Shape::Kind::Box ? CroppedBox(shape, center) : shape;
            AddObstacle(collider, ToBullet(cropped), cropped.pose);
            continue;
        }
        const std::vector<Vec3> corners = shape.mesh->CornersIn(region);
        for (std::size_t i = 0; i < corners.size(); i += 3)
            if (auto slab = SlabBehind(corners[i] - center, corners[i + 1] - center, corners[i + 2] - center))
                AddObstacle(collider, std::move(slab), {center});
    }
}

void Simulation::World::AddObstacle(Ref<Collider> collider, std::shared_ptr<btCollisionShape> solid, const Pose& pose) {
    Obstacle& obstacle = scenery.emplace_back();
    obstacle.collider = collider;
    obstacle.solid = std::move(solid);
    obstacle.object.setCollisionShape(obstacle.solid.get());
    obstacle.object.setWorldTransform(ToBullet(pose));
    obstacle.object.setFriction(1);
    obstacle.object.setUserIndex(int(scenery.size()) - 1);
    obstacle.object.setActivationState(ISLAND_SLEEPING);
    dynamics.addCollisionObject(&obstacle.object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

std::vector<Simulation::Impact> Simulation::World::NewImpacts() {
    const std::vector<Impact> before = std::exchange(touching, {});
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contacts = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* body = contacts.getBody0();
        const btCollisionObject* obstacle = contacts.getBody1();
        if (body->isStaticObject())
            std::swap(body, obstacle);
        if (!obstacle->isStaticObject() || contacts.getNumContacts() == 0)
            continue;
        const Impact impact{std::size_t(body->getUserIndex()), scenery[std::size_t(obstacle->getUserIndex())].collider};
        if (std::ranges::count(touching, impact) == 0)
            touching.push_back(impact);
    }
    std::vector<Impact> impacts = touching;
    std::erase_if(impacts, [&](const Impact& impact) { return std::ranges::count(before, impact) > 0; });
    return impacts;
}

} // namespace Engine
