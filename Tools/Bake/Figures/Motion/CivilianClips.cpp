/*
 * Builds the clips of an unarmed, frightened figure: a cowering loop and a fall. Both start from
 * Cowering, so the fall picks up from the pose in which the loop begins.
 */
#include "Tools/Bake/Figures/Motion/Clips.h"

namespace Bake {

using namespace Rig;

namespace {

/// Knock-kneed, with both hands up.
Pose Cowering() {
    return Pose()
        .Hips({0, 0.63f, -0.07f}, {12, 0, 0})
        .Chest({2, 0, 0})
        .Head({-10, 0, 0})
        .Hands({0.16f, 0.3f, 0.14f}, {0, -70, 0})
        .Elbows({1, -0.6f, 0.4f})
        .Splay(-0.3f)
        .Foot(kLeftSide, {-0.19f, 0, 0}, 12)
        .Foot(kRightSide, {0.19f, 0, 0}, -12);
}

/// Looks left and right, ducks under both arms, and trembles all the while.
Motion Cower() {
    const Pose up = Cowering();
    const Pose left = up.Nudge({0.03f, 0, 0}, {0, -14, -4}, {0, -28, 0});
    const Pose right = up.Nudge({-0.03f, 0, 0}, {0, 14, 4}, {0, 28, 0});
    const Pose ducked = up.Nudge({0, -0.13f, -0.05f}, {16, 0, 0}, {8, 0, 0}).Hands({0.06f, 0.36f, 0.12f}, {0, 0, -25});
    Motion motion = KeyedLoop(4, {{0, up},
                                  {0.35f, left, Ease::Overshoot},
                                  {0.9f, left},
                                  {1.3f, right, Ease::Overshoot},
                                  {1.9f, right},
                                  {2.25f, ducked, Ease::Overshoot},
                                  {3.1f, ducked},
                                  {3.6f, up}});
    // The tremble goes on top of the keyed motion, so it carries on through the holds. Its rates
    // of 4, 5 and 6 a second make 16, 20 and 24 whole shakes in the 4 second loop, which therefore
    // closes without a jump. The old function is copied into the capture, as `motion.at` itself is
    // being replaced.
    motion.at = [keyed = motion.at](float time) {
        Pose pose = keyed(time).Nudge({0.006f * Wave(6 * time), 0, 0}, {}, {0, 0, 1.5f * Wave(5 * time)});
        for (Pose::Arm& arm : pose.arms)
            arm.wrist.x += 7 * Wave(4 * time);
        return pose.Splay(pose.splay + 0.09f * Wave(6 * time));
    };
    return motion;
}

} // namespace

void AddCivilianClips(Motions& motions) {
    motions["civilian/cower"] = Cower();
    motions["civilian/die"] = FallForwards(Cowering());
}

} // namespace Bake
