#pragma once

#include "Tools/Bake/Core/Model.h"

// The one skeleton of every figure. At rest it faces +z with its arms and legs hanging straight down.
// The ragdoll in Content/Actors/ragdoll.json repeats these measures.
namespace Bake::Rig {

enum Side { kLeftSide, kRightSide };
inline constexpr std::array kSides{kLeftSide, kRightSide};

/// A limb's bone is the left one; add a Side to choose.
enum BoneId {
    kHips,
    kChest,
    kHead,
    kUpperArm,
    kForearm = kUpperArm + 2,
    kHand = kForearm + 2,
    kThigh = kHand + 2,
    kShin = kThigh + 2,
    kFoot = kShin + 2,
    /// Where a gun or an axe is held: +z is the way it points.
    kGrip = kFoot + 2,
    kBoneCount
};

constexpr int Sided(BoneId bone, Side side) {
    return int(bone) + int(side);
}

/// The sign of x on that side of the body.
constexpr float Outward(Side side) {
    return side == kLeftSide ? -1.0f : 1.0f;
}

inline constexpr float kAnkleY = 0.10f;
inline constexpr float kKneeY = 0.40f;
inline constexpr float kThighY = 0.71f;
inline constexpr float kHipsY = 0.75f;
inline constexpr float kChestY = 0.90f;
inline constexpr float kShoulderY = 1.20f;
inline constexpr float kNeckY = 1.31f;
inline constexpr float kElbowY = 0.93f;
inline constexpr float kWristY = 0.69f;
inline constexpr float kPalmY = 0.61f;
inline constexpr float kLegX = 0.115f;
inline constexpr float kArmX = 0.27f;
/// How far the sole reaches before and behind the ankle.
inline constexpr float kToe = 0.20f;
inline constexpr float kHeel = 0.09f;

const Skeleton& Bones();

} // namespace Bake::Rig
