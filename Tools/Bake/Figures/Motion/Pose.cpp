/*
 * Makes poses by changing copies, and blends one pose into another. Hips and feet are held in the
 * figure's space, but hands and gun relative to the chest, so the functions that take a hand or
 * gun in the figure's space first undo the chest's placement as it is at that moment. Turning hips
 * or chest later therefore carries the hands and the gun along. Blend works on these handles
 * alone; Solve turns the result into bones.
 */
#include "Tools/Bake/Figures/Motion/Pose.h"

namespace Bake {

using namespace Rig;

namespace {

template <class Change>
Pose Changed(Pose pose, Change change) {
    change(pose);
    return pose;
}

// Turns a point in the chest's space into an arm's handle, with x counted outwards. The shoulders
// are 0.27 to either side there, so -0.37 on the left and 0.37 on the right both give 0.1.
Vec3 FromShoulder(Side side, Vec3 fromChest) {
    return (fromChest - Bones()[Sided(kUpperArm, side)].position) * Vec3(Outward(side), 1, 1);
}

} // namespace

Pose Pose::Hips(Vec3 position, Vec3 turn) const {
    return Changed(*this, [&](Pose& pose) {
        pose.hips = position;
        pose.hipsTurn = turn;
    });
}

Pose Pose::Chest(Vec3 turn) const {
    return Changed(*this, [&](Pose& pose) { pose.chestTurn = turn; });
}

Pose Pose::Head(Vec3 turn) const {
    return Changed(*this, [&](Pose& pose) { pose.headTurn = turn; });
}

Pose Pose::Splay(float amount) const {
    return Changed(*this, [&](Pose& pose) { pose.splay = amount; });
}

Pose Pose::Nudge(Vec3 hipsBy, Vec3 chestBy, Vec3 headBy) const {
    return Hips(hips + hipsBy, hipsTurn).Chest(chestTurn + chestBy).Head(headTurn + headBy);
}

Pose Pose::Foot(Side side, Vec3 position, float yaw, float pitch) const {
    return Changed(*this, [&](Pose& pose) { pose.legs[side] = {position, yaw, pitch}; });
}

Pose Pose::Hand(Side side, Vec3 position, Vec3 wrist) const {
    // The elbow is carried over, but onGun is left out and so falls back to 0, which frees the
    // hand.
    return Changed(*this, [&](Pose& pose) { pose.arms[side] = {position, arms[side].elbow, wrist}; });
}

Pose Pose::Hands(Vec3 position, Vec3 wrist) const {
    return Hand(kLeftSide, position, wrist).Hand(kRightSide, position, wrist);
}

Pose Pose::Elbows(Vec3 direction) const {
    return Changed(*this, [&](Pose& pose) { pose.arms[0].elbow = pose.arms[1].elbow = direction; });
}

Pose Pose::HandAt(Side side, Vec3 position, Vec3 wrist) const {
    return Hand(side, FromShoulder(side, (ChestPlacement().Inverse() * Placement{position}).position), wrist);
}

Pose Pose::GunAt(Vec3 position, Vec3 turn) const {
    const Placement local = ChestPlacement().Inverse() * Placement{position, FromEuler(turn)};
    return Gun(local.position, ToEuler(local.rotation));
}

Pose Pose::Gun(Vec3 position, Vec3 turn) const {
    return Changed(*this, [&](Pose& pose) {
        pose.gun = {position, FromEuler(turn)};
        for (const Side side : kSides) {
            pose.arms[side].onGun = 1;
            // The free handle goes to the grip too, because Solve mixes both places while a blend
            // has onGun between 0 and 1.
            pose.arms[side].hand = FromShoulder(side, position);
        }
    });
}

Pose Pose::NudgeGun(Vec3 by, Vec3 turnBy) const {
    return Changed(*this, [&](Pose& pose) { pose.gun = gun * Placement{by, FromEuler(turnBy)}; });
}

Pose Pose::HandNearGun(Vec3 position) const {
    return Hand(kLeftSide, FromShoulder(kLeftSide, (gun * Placement{position}).position));
}

Pose Pose::Placed(Vec3 position, float yaw) const {
    const Quat turn = FromEuler({0, yaw, 0});
    // The feet are in the figure's space and have to be moved here, whereas chest, head, hands and
    // gun follow the hips.
    return Changed(Hips(position + turn * hips, hipsTurn + Vec3(0, yaw, 0)), [&](Pose& pose) {
        for (Leg& leg : pose.legs)
            leg = {position + turn * leg.foot, leg.yaw + yaw, leg.pitch};
    });
}

Placement Pose::ChestPlacement() const {
    return Placement{hips, FromEuler(hipsTurn)} * Placement{Bones()[kChest].position, FromEuler(chestTurn)};
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    // Turns are mixed angle by angle, so going from 350 to 10 degrees would take the long way
    // through 180.
    Pose pose = from.Hips(Lerp(from.hips, to.hips, t), Lerp(from.hipsTurn, to.hipsTurn, t))
                    .Chest(Lerp(from.chestTurn, to.chestTurn, t))
                    .Head(Lerp(from.headTurn, to.headTurn, t))
                    .Splay(Lerp(from.splay, to.splay, t));
    pose.gun = {Lerp(from.gun.position, to.gun.position, t), glm::slerp(from.gun.rotation, to.gun.rotation, t)};
    for (const Side side : kSides) {
        const Pose::Arm &a = from.arms[side], &b = to.arms[side];
        pose.arms[side] = {Lerp(a.hand, b.hand, t), Lerp(a.elbow, b.elbow, t), Lerp(a.wrist, b.wrist, t),
                           glm::clamp(Lerp(a.onGun, b.onGun, t), 0.0f, 1.0f)};
        // A foot that overshot would slide or sink.
        const float step = glm::clamp(t, 0.0f, 1.0f);
        const Pose::Leg &c = from.legs[side], &d = to.legs[side];
        pose.legs[side] = {Lerp(c.foot, d.foot, step), Lerp(c.yaw, d.yaw, step), Lerp(c.pitch, d.pitch, step)};
    }
    return pose;
}

} // namespace Bake
