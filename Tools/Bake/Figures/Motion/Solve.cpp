#include "Tools/Bake/Figures/Motion/Pose.h"

#include <algorithm>
#include <cmath>

namespace Bake {

using namespace Rig;

namespace {

/// A limb never quite locks, which would make its joint snap.
constexpr float kFullReach = 0.995f;

/// The left hand cups the gun this far ahead of the grip: under a pistol's barrel, on a rifle's fore-end.
const Placement kSupport{{-0.015f, 0.025f, 0.19f}, FromEuler({-20, 40, 0})};

/// Two-bone inverse kinematics. The middle joint moves towards `pole`; `front` is 1 when that is the limb's
/// front (a knee) and -1 when it is its back (an elbow). The end bone carries on straight.
void Reach(Posture& posture, int upper, Vec3 target, Vec3 pole, float front) {
    const int lower = upper + 2, end = upper + 4;
    const Bone& bone = Bones()[upper];
    const Vec3 root = (posture[bone.parent] * Placement{bone.position}).position;
    const float a = glm::length(Bones()[lower].position), b = glm::length(Bones()[end].position);

    const Vec3 along = glm::normalize(target - root);
    const float distance = std::clamp(glm::distance(root, target), 0.2f * a, kFullReach * (a + b));
    const Vec3 out = glm::normalize(pole - along * glm::dot(pole, along));
    const float run = (a * a - b * b + distance * distance) / (2 * distance);
    const Vec3 joint = root + along * run + out * std::sqrt(std::max(0.0f, a * a - run * run));
    const Vec3 tip = root + along * distance;

    const Vec3 hinge = glm::cross(out, along) * front;
    const auto hanging = [&](Vec3 from, Vec3 to) {
        const Vec3 up = glm::normalize(from - to);
        return Placement{from, LookRotation(glm::cross(hinge, up), up)};
    };
    posture[upper] = hanging(root, joint);
    posture[lower] = hanging(joint, tip);
    posture[end] = {tip, posture[lower].rotation};
}

void SolveArm(Posture& posture, const Pose& pose, Side side) {
    const Pose::Arm& arm = pose.arms[side];
    const Placement chest = posture[kChest];
    const Vec3 mirror(Outward(side), 1, 1);
    const Placement handInGrip = Placement{Bones()[kGrip].position, Bones()[kGrip].rotation}.Inverse();
    const Placement holding = chest * pose.gun * (side == kLeftSide ? kSupport : Placement{}) * handInGrip;
    const Vec3 free = (chest * Placement{Bones()[Sided(kUpperArm, side)].position + arm.hand * mirror}).position;

    Reach(posture, Sided(kUpperArm, side), Lerp(free, holding.position, arm.onGun),
          chest.rotation * (arm.elbow * mirror), -1);
    Quat& hand = posture[Sided(kHand, side)].rotation;
    hand = glm::slerp(hand * FromEuler(arm.wrist * Vec3(1, mirror.x, mirror.x)), holding.rotation, arm.onGun);
}

void SolveLeg(Posture& posture, const Pose& pose, Side side) {
    const Pose::Leg& leg = pose.legs[side];
    const float pitch = glm::radians(leg.pitch);
    const float ankle = kAnkleY * std::cos(pitch) + std::max(kToe * std::sin(pitch), -kHeel * std::sin(pitch));
    const Vec3 target = leg.foot + kUp * ankle;

    // Square to the leg and to the hip's hinge, so that the knee holds its side however high the foot is drawn.
    const Placement hips = posture[kHips];
    const Vec3 hinge = hips.rotation * Vec3(1, 0, 0);
    const Vec3 pole = Normalized(glm::cross(target - hips.position, hinge)) + hinge * (pose.splay * Outward(side));
    Reach(posture, Sided(kThigh, side), target, pole, 1);
    posture[Sided(kFoot, side)].rotation = FromEuler({leg.pitch, leg.yaw, 0});
}

} // namespace

Posture Solve(const Pose& pose) {
    Posture posture;
    posture[kHips] = {pose.hips, FromEuler(pose.hipsTurn)};
    posture[kChest] = pose.ChestPlacement();
    posture[kHead] = posture[kChest] * Placement{Bones()[kHead].position, FromEuler(pose.headTurn)};
    for (const Side side : kSides) {
        SolveArm(posture, pose, side);
        SolveLeg(posture, pose, side);
    }
    const Bone& grip = Bones()[kGrip];
    posture[kGrip] = posture[grip.parent] * Placement{grip.position, grip.rotation};
    return posture;
}

Posture Mirrored(const Posture& posture) {
    Posture mirrored = posture;
    for (int left = kUpperArm; left < kGrip; left += 2)
        std::swap(mirrored[left], mirrored[left + 1]);
    for (auto& [position, rotation] : mirrored) {
        position.x = -position.x;
        rotation = Quat(rotation.w, rotation.x, -rotation.y, -rotation.z);
    }
    return mirrored;
}

} // namespace Bake
