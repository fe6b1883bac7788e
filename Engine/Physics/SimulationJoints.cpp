#include "Engine/Physics/SimulationWorld.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Engine {
namespace {

/// Bullet numbers a joint's three slides before its three turns.
constexpr int kFirstTurn = 3;
/// Torque for each kilogram of the limb.
constexpr float kStrengthPerKilogram = 12;
/// The share of the muscle's strength that a limp joint still resists with; without it a body flops like cloth.
constexpr float kJointFriction = 0.025f;
/// How fast a muscle closes the angle to its target, per second.
constexpr float kFlexRate = 15;
/// The share of a joint's error that one step mends. More, and a body that scenery holds out of joint shakes.
constexpr float kJointCorrection = 0.06f;
/// Radians a second.
constexpr float kTighteningRate = 2;

/// Bullet measures a joint from the child to the parent, so its angles are the negatives of ours.
Vec3 JointAngles(Quat turn) {
    btVector3 angles;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBullet(turn)), angles);
    return FromBullet(angles);
}

} // namespace

void Simulation::AddJoint(std::size_t body, std::size_t parent, Quat rest, Vec3 minAngles, Vec3 maxAngles) {
    World::Body& limb = m_world->bodies.at(body);
    const World::Body& base = m_world->bodies.at(parent);
    const Pose socket = base.start.pose.Inverse() * Pose{PoseOf(body).position, PoseOf(parent).rotation * rest};
    World::Joint joint{std::make_unique<btGeneric6DofSpring2Constraint>(*base.rigid, *limb.rigid, ToBullet(socket),
                                                                        ToBullet(limb.frame)),
                       rest, -glm::radians(maxAngles), -glm::radians(minAngles),
                       limb.rigid->getMass() * kStrengthPerKilogram};

    // A clip may bend a joint beyond its limits. They start wide enough for that and then close in, or the limb would
    // snap into place.
    for (int axis = 0; axis < 3; ++axis) {
        const float angle = joint.constraint->getAngle(axis);
        joint.constraint->setLimit(kFirstTurn + axis, std::min(joint.lower[axis], angle),
                                   std::max(joint.upper[axis], angle));
        joint.constraint->setParam(BT_CONSTRAINT_STOP_ERP, kJointCorrection, axis);
        joint.constraint->setParam(BT_CONSTRAINT_STOP_ERP, kJointCorrection, kFirstTurn + axis);
        joint.constraint->enableMotor(kFirstTurn + axis, joint.lower[axis] < joint.upper[axis]);
    }
    m_world->dynamics.addConstraint(joint.constraint.get(), true);
    limb.joint = std::move(joint);
}

void Simulation::Flex(std::size_t body, Quat target, float firmness) {
    World::Joint& joint = m_world->bodies.at(body).joint.value();
    const Vec3 angles = firmness > 0 ? JointAngles(glm::conjugate(joint.rest) * target) : Vec3(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float gap = std::clamp(angles[axis], joint.lower[axis], std::max(joint.lower[axis], joint.upper[axis])) -
                          joint.constraint->getAngle(axis);
        joint.constraint->setTargetVelocity(kFirstTurn + axis, gap * kFlexRate * firmness);
        joint.constraint->setMaxMotorForce(kFirstTurn + axis, joint.strength * (kJointFriction + firmness));
    }
}

void Simulation::World::TightenLimits(float seconds) {
    for (Body& body : bodies) {
        for (int axis = 0; body.joint && axis < 3; ++axis) {
            btRotationalLimitMotor2& limit = *body.joint->constraint->getRotationalLimitMotor(axis);
            limit.m_loLimit = std::min(body.joint->lower[axis], limit.m_loLimit + kTighteningRate * seconds);
            limit.m_hiLimit = std::max(body.joint->upper[axis], limit.m_hiLimit - kTighteningRate * seconds);
        }
    }
}

} // namespace Engine
