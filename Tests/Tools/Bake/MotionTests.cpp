/*
 * Samples the baked motions at even steps and checks the solved postures. The tests cover joint
 * height and continuity, the ground speed of a planted foot, and the hands' hold on the gun.
 */
#include "Tools/Bake/Figures/Motion/Clips.h"

#include "Tests/Support/Support.h"

namespace Bake {
namespace {

using namespace Rig;

constexpr int kSteps = 200;

float TimeAt(const Motion& motion, int step) {
    return motion.length * float(step) / kSteps;
}

float DegreesBetween(Quat a, Quat b) {
    // The dot product is the cosine of half the angle: 0 gives 2 x 90 = 180 degrees. A quaternion
    // and its negative are the same rotation, hence abs; min keeps a rounding excess over 1 from
    // making acos return NaN.
    return 2 * glm::degrees(std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST(Motion, NoJointSinksSnapsOrJumpsAtTheEndOfALoop) {
    for (const auto& [name, motion] : AllMotions()) {
        // A loop starts from its last posture, so step 0 compares the end with the beginning and
        // allows under 1 degree. Other clips compare their first posture with itself there.
        Posture before = motion.PostureAt(motion.loop ? motion.length : 0);
        for (int step = 0; step <= kSteps; ++step) {
            const Posture now = motion.PostureAt(TimeAt(motion, step));
            for (int bone = 0; bone < kBoneCount; ++bone) {
                SCOPED_TRACE(testing::Message() << name << ' ' << Bones()[bone].name << ' ' << TimeAt(motion, step));
                EXPECT_GT(now[bone].position.y, 0.015f);
                EXPECT_LT(DegreesBetween(before[bone].rotation, now[bone].rotation), step == 0 ? 1 : 25);
            }
            before = now;
            // One bad step is enough; going on would repeat the failure for the steps and clips
            // that follow.
            if (HasFailure())
                return;
        }
    }
}

TEST(Motion, APlantedFootKeepsPaceWithTheGround) {
    // Metres a second that the game moves the figure at when the clip plays at speed 1.
    const std::pair<const char*, float> gaits[]{
        {"armed/walk", 1}, {"armed/jog", 2}, {"armed/run", 3}, {"zombie/walk", 1}};
    const Motions motions = AllMotions();
    for (const auto& [name, speed] : gaits) {
        const Motion& motion = motions.at(name);
        // The foot counts as planted between 3% and 27% of the clip. There it must travel
        // backwards along z at the ground's speed, within a fifth: 1.6 to 2.4 for the jog.
        const float from = 0.03f * motion.length, to = 0.27f * motion.length;
        const Vec3 first = motion.PostureAt(from)[kFoot].position, last = motion.PostureAt(to)[kFoot].position;
        EXPECT_NEAR((first.z - last.z) / (to - from), speed, 0.2f * speed) << name;
        EXPECT_NEAR(motion.PostureAt((from + to) / 2)[kFoot].position.y, kAnkleY, 0.01f) << name;
    }
}

TEST(Motion, HandsReachTheGunThatTheyHold) {
    for (const auto& [name, motion] : AllMotions())
        for (int step = 0; step <= kSteps; step += 10) {
            const Pose pose = motion.at(TimeAt(motion, step));
            // A left hand that is partly or wholly off the gun has no grip to check.
            if (pose.arms[kLeftSide].onGun < 1)
                continue;
            const Posture posture = Solve(pose);
            ASSERT_TRUE(Testing::Near(posture[kGrip].position, (pose.ChestPlacement() * pose.gun).position, 0.01f))
                << name;
            // The grip's rest offset, applied to the hand, gives the palm, which is then expressed
            // in the grip's own frame so that the expected point holds for any pose.
            const Vec3 palm = (posture[kGrip].Inverse() * posture[kHand] * Placement{Bones()[kGrip].position}).position;
            ASSERT_TRUE(Testing::Near(palm, {0, 0.03f, 0.19f}, 0.06f)) << name << ' ' << TimeAt(motion, step);
        }
}

} // namespace
} // namespace Bake
