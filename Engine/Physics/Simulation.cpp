#include "Engine/Physics/SimulationWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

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
constexpr float kOverlapCorrection = 0.1f;
constexpr float kWarmStart = 0.3f;
/// The share of the way to its target that a pulled body aims to cover in one step.
constexpr float kPullShare = 0.6f;
/// The hardest pull, in metres a second squared. It is kept low so that a body's own pose and speed shape its fall.
constexpr float kStrongestPull = 40;

constexpr float kStillSpeed = 0.16f;
constexpr float kStillSpin = 0.9f;
constexpr float kRestSeconds = 0.2f;
/// A body wedged against something can shiver for ever. Once it has been down for a while, it is slowed to a stop.
constexpr float kDownRadius = 0.3f;
constexpr float kBrakingStart = 1.2f;
constexpr float kBrakingEnd = 2.2f;
/// A fall that goes on for this long has missed the ground.
constexpr float kLongestFall = 8;

} // namespace

Simulation::World::World() : configuration(SmallPools()) {
    dynamics.setGravity({0, -kGravity, 0});
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_numIterations = kSolverPasses;
    // Overlaps are undone gently, and by moving the bodies rather than by giving them speed: a limb caught in a wall
    // would thrash otherwise.
    dynamics.getSolverInfo().m_erp2 = kOverlapCorrection;
    dynamics.getSolverInfo().m_warmstartingFactor = kWarmStart;
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    dynamics.getSimulationIslandManager()->setSplitIslands(false);
}

void Simulation::World::WatchForRest(float seconds) {
    bool still = true;
    for (Body& body : bodies) {
        // Not by its velocity: a body being lifted out of the ground has none.
        const Vec3 position = FromBullet(body.rigid->getCenterOfMassPosition());
        still = still && glm::distance(position, body.lastPosition) < kStillSpeed * seconds &&
                body.rigid->getAngularVelocity().length() < kStillSpin;
        body.lastPosition = position;
    }
    stillSeconds = still ? stillSeconds + seconds : 0;
    const Vec3 center = FromBullet(bodies[0].rigid->getCenterOfMassPosition());
    downSeconds += seconds;
    if (glm::distance(center, downAt) > kDownRadius) {
        downAt = center;
        downSeconds = 0;
    }
    age += seconds;

    const float kept = std::clamp((kBrakingEnd - downSeconds) / (kBrakingEnd - kBrakingStart), 0.0f, 1.0f);
    for (Body& body : bodies) {
        body.rigid->setLinearVelocity(body.rigid->getLinearVelocity() * kept);
        body.rigid->setAngularVelocity(body.rigid->getAngularVelocity() * kept);
    }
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

    m_world->downSeconds = 0;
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
    return m_world->stillSeconds >= kRestSeconds || m_world->downSeconds >= kBrakingEnd || m_world->age >= kLongestFall;
}

} // namespace Engine
