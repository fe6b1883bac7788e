#pragma once

#include "Tools/Bake/Figures/Rig.h"

namespace Bake {

struct Placement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    Placement operator*(const Placement& child) const {
        return {position + rotation * child.position, rotation * child.rotation};
    }
    Placement Inverse() const { return {glm::inverse(rotation) * -position, glm::inverse(rotation)}; }
};

/// Every bone's placement in the figure's space.
using Posture = std::array<Placement, Rig::kBoneCount>;

/// An animator's handles on the figure: where the hips, hands and feet are. Knees and elbows follow from those.
/// Turns are Euler angles: x bows, y turns right, z leans left. Each setter returns a changed copy.
struct Pose {
    /// From the shoulder, along the chest's axes, with x pointing away from the body on either side.
    struct Arm {
        Vec3 hand{0.07f, -0.48f, 0.05f};
        /// The way the elbow points.
        Vec3 elbow{0.5f, -0.3f, -1};
        Vec3 wrist{0};
        /// 1 puts the hand on the gun instead.
        float onGun = 0;
    };
    struct Leg {
        /// The point of the sole under the ankle, in the figure's space.
        Vec3 foot{0};
        float yaw = 0;
        /// Positive stands on the toe, negative on the heel.
        float pitch = 0;
    };

    Vec3 hips{0, Rig::kHipsY - 0.015f, 0};
    Vec3 hipsTurn{0};
    Vec3 chestTurn{0};
    Vec3 headTurn{0};
    std::array<Arm, 2> arms;
    std::array<Leg, 2> legs{{{{-0.14f, 0, 0}, -8}, {{0.14f, 0, 0}, 8}}};
    /// How far the knees point outwards.
    float splay = 0.15f;
    /// The gun's grip, relative to the chest.
    Placement gun;

    Pose Hips(Vec3 position, Vec3 turn) const;
    Pose Chest(Vec3 turn) const;
    Pose Head(Vec3 turn) const;
    Pose Splay(float amount) const;
    /// Adds to the hips' position and to the turns of chest and head.
    Pose Nudge(Vec3 hipsBy, Vec3 chestBy = {}, Vec3 headBy = {}) const;
    Pose Foot(Rig::Side side, Vec3 position, float yaw = 0, float pitch = 0) const;
    /// Takes the hand off the gun.
    Pose Hand(Rig::Side side, Vec3 position, Vec3 wrist = {}) const;
    Pose Hands(Vec3 position, Vec3 wrist = {}) const;
    Pose Elbows(Vec3 direction) const;

    /// These take places in the figure's space, so set hips and chest first.
    Pose HandAt(Rig::Side side, Vec3 position, Vec3 wrist = {}) const;
    Pose GunAt(Vec3 position, Vec3 turn) const;
    /// Puts both hands on a gun placed relative to the chest.
    Pose Gun(Vec3 position, Vec3 turn) const;
    /// Moves the gun along its own axes.
    Pose NudgeGun(Vec3 by, Vec3 turnBy) const;
    /// Takes the left hand to a point in the gun's space.
    Pose HandNearGun(Vec3 position) const;
    /// The whole figure, turned about the upright through the origin and then moved.
    Pose Placed(Vec3 position, float yaw) const;

    Placement ChestPlacement() const;
};

/// Unclamped, so that a key may overshoot.
Pose Blend(const Pose& from, const Pose& to, float t);

/// Bends arms and legs to reach the handles, or to point at those that are out of reach.
Posture Solve(const Pose& pose);
/// Left for right, the gun included.
Posture Mirrored(const Posture& posture);

} // namespace Bake
