#include "Engine/Physics/SimulationWorld.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// More than the Earth's: at true gravity, figures with such large heads seem to float down.
constexpr float kGravity = 14;
constexpr float kFriction = 0.85f;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.6f;
/// Slender limbs that spin too readily make the solver shiver.
constexpr float kLeastGyration = 0.12f;
constexpr int kSolverPasses = 8;
constexpr int kPoolSize = 64;
/// The share of the way to its target that a pulled body aims to cover in one step.
constexpr float kPullShare = 0.6f;
/// The hardest pull, in metres a second squared. It is kept low so that a body's own pose and speed shape its fall.
constexpr float kStrongestPull = 40;

/// The scenery is gathered this far around the first body, and afresh when that has strayed.
constexpr float kSceneryReach = 3.5f;
constexpr float kStrayDistance = 1.5f;

constexpr float kStillSpeed = 0.12f;
constexpr float kStillSpin = 0.6f;
constexpr float kRestSeconds = 0.2f;
/// A fall that goes on for this long has missed the ground.
constexpr float kLongestFall = 8;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return pools;
}

/// Contacts with a box the size of a map are too inexact to rest on, so only the part around `point` is kept.
Shape Cropped(const Shape& shape, Vec3 point) {
    if (shape.kind != Shape::Kind::Box)
        return shape;
    const Vec3 local = glm::clamp(shape.pose.Inverse() * point, -shape.extent, shape.extent);
    const Vec3 low = glm::max(local - kSceneryReach, -shape.extent);
    const Vec3 high = glm::min(local + kSceneryReach, shape.extent);
    return Shape::Box({shape.pose * ((low + high) / 2.0f), shape.pose.rotation}, (high - low) / 2.0f);
}

} // namespace

Simulation::World::World() : configuration(SmallPools()) {
    dynamics.setGravity({0, -kGravity, 0});
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_numIterations = kSolverPasses;
    dynamics.getSimulationIslandManager()->setSplitIslands(false);
}

void Simulation::World::GatherScenery() {
    const Vec3 center = FromBullet(bodies.at(0).rigid->getCenterOfMassPosition());
    if (gatheredAt && glm::distance(center, *gatheredAt) < kStrayDistance)
        return;
    gatheredAt = center;
    for (Obstacle& obstacle : scenery)
        dynamics.removeCollisionObject(&obstacle.object);
    scenery.clear();

    for (const auto& collider : Physics::SolidsIn({center - kSceneryReach, center + kSceneryReach}, kSceneryLayers)) {
        if (collider->Host().GetAbove<RigidBody>())
            continue;
        const Shape shape = Cropped(collider->WorldShape(), center);
        Obstacle& obstacle = scenery.emplace_back();
        obstacle.collider = collider;
        obstacle.solid = ToBullet(shape);
        obstacle.object.setCollisionShape(obstacle.solid.get());
        obstacle.object.setWorldTransform(ToBullet(shape.pose));
        obstacle.object.setFriction(1);
        obstacle.object.setUserIndex(int(scenery.size()) - 1);
        obstacle.object.setActivationState(ISLAND_SLEEPING);
        dynamics.addCollisionObject(&obstacle.object);
    }
}

std::vector<Simulation::Impact> Simulation::World::NewImpacts() {
    const std::vector<Impact> before = std::exchange(touching, {});
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contacts = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* body = contacts.getBody0();
        const btCollisionObject* obstacle = contacts.getBody1();
        if (body->isStaticObject())
            std::swap(body, obstacle);
        if (obstacle->isStaticObject() && contacts.getNumContacts() > 0)
            touching.push_back(
                {std::size_t(body->getUserIndex()), scenery[std::size_t(obstacle->getUserIndex())].collider});
    }
    std::vector<Impact> impacts = touching;
    std::erase_if(impacts, [&](const Impact& impact) { return std::ranges::count(before, impact) > 0; });
    return impacts;
}

void Simulation::World::WatchForRest(float seconds) {
    const bool still = std::ranges::all_of(bodies, [](const Body& body) {
        return body.rigid->getLinearVelocity().length() < kStillSpeed &&
               body.rigid->getAngularVelocity().length() < kStillSpin;
    });
    stillSeconds = still ? stillSeconds + seconds : 0;
    age += seconds;
}

Simulation::Simulation() : m_world(std::make_unique<World>()) {}

Simulation::~Simulation() = default;

void Simulation::AddBody(const Shape& shape, const Pose& frame, float mass, Vec3 velocity) {
    World::Body body{shape, shape.pose.Inverse() * frame, ToBullet(shape)};
    btVector3 inertia;
    body.solid->calculateLocalInertia(mass, inertia);
    inertia.setMax(ToBullet(Vec3(mass * kLeastGyration * kLeastGyration)));

    body.rigid = std::make_unique<btRigidBody>(mass, nullptr, body.solid.get(), inertia);
    body.rigid->setCenterOfMassTransform(ToBullet(shape.pose));
    body.rigid->setLinearVelocity(ToBullet(velocity));
    body.rigid->setFriction(kFriction);
    body.rigid->setDamping(kLinearDamping, kAngularDamping);
    body.rigid->setFlags(0);
    body.rigid->setActivationState(DISABLE_DEACTIVATION);
    body.rigid->setUserIndex(int(m_world->bodies.size()));
    for (const World::Body& other : m_world->bodies) {
        if (shape.WayOutOf(other.start)) {
            body.rigid->setIgnoreCollisionCheck(other.rigid.get(), true);
            other.rigid->setIgnoreCollisionCheck(body.rigid.get(), true);
        }
    }
    m_world->dynamics.addRigidBody(body.rigid.get());
    m_world->bodies.push_back(std::move(body));
}

void Simulation::Pull(std::size_t body, const Pose& target, float firmness, float seconds) {
    btRigidBody& rigid = *m_world->bodies.at(body).rigid;
    const Pose now = FromBullet(rigid.getWorldTransform());
    const Pose wanted = target * m_world->bodies[body].frame.Inverse();
    const Quat turn = wanted.rotation * glm::conjugate(now.rotation);
    const Vec3 spin = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -2.0f : 2.0f);

    const float rate = kPullShare / seconds;
    const Vec3 change = (wanted.position - now.position) * rate - FromBullet(rigid.getLinearVelocity());
    const float push = std::min(glm::length(change), kStrongestPull * seconds) * firmness;
    rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(Normalized(change) * push));
    rigid.setAngularVelocity(rigid.getAngularVelocity().lerp(ToBullet(spin * rate), firmness));
}

std::vector<Simulation::Impact> Simulation::Step(float seconds) {
    m_world->GatherScenery();
    m_world->TightenLimits(seconds);
    m_world->dynamics.stepSimulation(seconds, 0);
    m_world->WatchForRest(seconds);
    return m_world->NewImpacts();
}

Pose Simulation::PoseOf(std::size_t body) const {
    return FromBullet(m_world->bodies.at(body).rigid->getWorldTransform()) * m_world->bodies[body].frame;
}

bool Simulation::HasSettled() const {
    return m_world->stillSeconds >= kRestSeconds || m_world->age >= kLongestFall;
}

} // namespace Engine
