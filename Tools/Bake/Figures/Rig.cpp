/*
 * Builds the one skeleton on the first call of Bones and hands out that same object from then on.
 * The measures in Rig.h are heights above the ground, whereas a bone keeps its offset from its
 * parent, hence the differences.
 */
#include "Tools/Bake/Figures/Rig.h"

namespace Bake::Rig {
namespace {

Skeleton MakeBones() {
    Skeleton bones(kBoneCount);
    bones[kHips] = {"rig:Hips", -1, {0, kHipsY, 0}};
    bones[kChest] = {"rig:Chest", kHips, {0, kChestY - kHipsY, 0}};
    bones[kHead] = {"rig:Head", kChest, {0, kNeckY - kChestY, 0}};
    for (const Side side : kSides) {
        const auto add = [&](BoneId bone, const char* name, int parent, float x, float y) {
            const std::string prefix = side == kLeftSide ? "rig:Left" : "rig:Right";
            bones[Sided(bone, side)] = {prefix + name, parent, {x * Outward(side), y, 0}};
        };
        add(kUpperArm, "Arm", kChest, kArmX, kShoulderY - kChestY);
        add(kForearm, "Forearm", Sided(kUpperArm, side), 0, kElbowY - kShoulderY);
        add(kHand, "Hand", Sided(kForearm, side), 0, kWristY - kElbowY);
        add(kThigh, "Thigh", kHips, kLegX, kThighY - kHipsY);
        add(kShin, "Shin", Sided(kThigh, side), 0, kKneeY - kThighY);
        add(kFoot, "Foot", Sided(kShin, side), 0, kAnkleY - kKneeY);
    }
    // The grip hangs 8 cm below the right wrist, and the turn of 90 degrees points its +z down
    // along the hand.
    bones[kGrip] = {"rig:Grip", Sided(kHand, kRightSide), {0, kPalmY - kWristY, 0}, FromEuler({90, 0, 0})};
    return bones;
}

} // namespace

const Skeleton& Bones() {
    static const Skeleton bones = MakeBones();
    return bones;
}

} // namespace Bake::Rig
