/*
 * Gathers the clips of all groups into one map, and holds the falls and the flinch that can begin
 * from any stance. Each of these takes a start pose, derives its later poses from it or from one
 * another, and hands them to Keyed with their times. What a pose does not set carries over from
 * the one it derives from, so a change to an early pose also shows in later ones.
 */
#include "Tools/Bake/Figures/Motion/Clips.h"

namespace Bake {

using namespace Rig;

Motions AllMotions() {
    Motions motions;
    AddArmedClips(motions);
    AddCoverClips(motions);
    AddZombieClips(motions);
    AddCivilianClips(motions);
    return motions;
}

Motion FallBackwards(const Pose& start, bool wearsPack) {
    // A pack holds the back off the ground: the hips land at 0.27 instead of 0.15, tilted by -66
    // degrees instead of -88. The head and hands of `lying` are corrected by the same two values,
    // so that they still reach the ground.
    const float lift = wearsPack ? 0.12f : 0, recline = wearsPack ? 22 : 0;
    const Pose struck = start.Hips({0, 0.72f, -0.12f}, {-10, 8, 0})
                            .Chest({-20, 10, 0})
                            .Head({-22, 0, 8})
                            .Hand(kLeftSide, {0.22f, 0.12f, 0.36f}, {-30, 0, 0})
                            .Hand(kRightSide, {0.28f, -0.02f, 0.33f}, {-30, 0, 0})
                            .Elbows({0.6f, -1, -0.4f});
    const Pose tipping = struck.Hips({0, 0.56f, -0.40f}, {-42, 4, 0})
                             .Chest({-4, 4, 0})
                             .Head({14, 0, 0})
                             .Hands({0.25f, 0.2f, 0.33f}, {20, 0, 0})
                             .Foot(kLeftSide, {-0.17f, 0.16f, 0.12f}, -10, -35)
                             .Foot(kRightSide, start.legs[kRightSide].foot, 10, -25);
    const Pose landed = tipping.Hips({0, 0.15f + lift, -0.62f}, {recline - 88, 0, 0})
                            .Chest({2, 0, 0})
                            .Head({12, 0, 0})
                            .Hands({0.38f, 0.18f, 0.18f})
                            .Foot(kLeftSide, {-0.2f, 0.42f, -0.15f}, -15, -85)
                            .Foot(kRightSide, {0.2f, 0.25f, -0.08f}, 15, -70);
    const Pose bounced = landed.Nudge({0, 0.05f, -0.05f}, {9, 0, 0}, {14, -10, 0})
                             .Hands({0.44f, 0.16f, 0.06f})
                             .Foot(kLeftSide, {-0.24f, 0.46f, -0.2f}, -15, -90);
    const Pose lying = landed.Hips({0, 0.14f + lift, -0.69f}, {recline - 88, 0, 0})
                           .Head({14 - 2 * recline, -38, 0})
                           .Hand(kLeftSide, {0.36f, 0.27f - 3 * lift, -0.11f - lift})
                           .Hand(kRightSide, {0.43f, -0.2f, -0.11f - lift}, {0, 0, 0})
                           .Elbows({0.3f, -1, -0.1f})
                           .Foot(kLeftSide, {-0.27f, 0, -0.07f}, -35, -72)
                           .Foot(kRightSide, {0.2f, 0, -0.16f}, 30, -55);
    // The easing imitates weight: the blow and the bounce slow down towards their peaks with Out,
    // and the drops gather speed with In. The last key only lets the head roll further to the
    // side.
    return Keyed({{0, start},
                  {0.16f, struck, Ease::Out},
                  {0.42f, tipping, Ease::In},
                  {0.58f, landed, Ease::Steady},
                  {0.74f, bounced, Ease::Out},
                  {0.98f, lying, Ease::In},
                  {1.3f, lying.Head({12 - 2 * recline, -48, -6})}});
}

Motion FallForwards(const Pose& start) {
    const Pose struck = start.Hips({0, 0.7f, -0.06f}, {-6, 0, 0})
                            .Chest({-16, 0, 0})
                            .Head({-24, 0, 0})
                            .Hands({0.3f, -0.12f, 0.25f})
                            .Elbows({0.6f, -0.6f, -1});
    // The feet go back and pitch by 80 degrees, which puts the figure up on its toes with the
    // knees down.
    const Pose kneeling = struck.Hips({0, 0.41f, 0.06f}, {4, 0, 0})
                              .Chest({8, 0, 4})
                              .Head({20, 0, 10})
                              .Hands({0.12f, -0.45f, 0.12f})
                              .Foot(kLeftSide, {-0.15f, 0, -0.2f}, -6, 80)
                              .Foot(kRightSide, {0.15f, 0, -0.2f}, 6, 80);
    const Pose lying = kneeling.Hips({0, 0.16f, 0.36f}, {86, 0, 0})
                           .Chest({0, 0, 0})
                           .Head({-4, 68, -16})
                           .Hand(kLeftSide, {0.22f, -0.4f, 0.1f})
                           .Hand(kRightSide, {0.3f, 0.28f, 0.1f})
                           .Elbows({1, -0.2f, -0.1f})
                           .Foot(kLeftSide, {-0.2f, 0, -0.28f}, -6, 135)
                           .Foot(kRightSide, {0.2f, 0, -0.28f}, 6, 135);
    const Pose bounced = lying.Nudge({0, 0.03f, 0.01f}, {-7, 0, 0}).Foot(kLeftSide, {-0.2f, 0.18f, -0.26f}, -6, 165);
    return Keyed({{0, start},
                  {0.14f, struck, Ease::Out},
                  {0.42f, kneeling, Ease::In},
                  {0.54f, kneeling.Nudge({0, 0, 0.03f}, {8, 0, 0}, {-10, 35, 0}), Ease::Out},
                  {0.76f, Blend(kneeling, lying, 0.5f).Nudge({0, 0.06f, 0.03f}), Ease::In},
                  {0.88f, lying, Ease::Steady},
                  {1.0f, bounced, Ease::Out},
                  {1.25f, lying, Ease::In}});
}

// Starts and ends on `start`, so it can interrupt a stance and return to it. After the blow the
// body swings a little past upright, forwards, before it settles. At triple speed the 1.2 seconds
// take 0.4.
Motion Flinch(const Pose& start) {
    Pose struck = start.Nudge({0, -0.02f, -0.11f}, {-30, 16, 5}, {-16, 12, 10});
    // Both arms get the same shift, not a mirrored one, so the hands move together.
    for (Pose::Arm& arm : struck.arms)
        arm.hand += Vec3(0.16f, 0.04f, -0.1f);
    return Keyed({{0, start},
                  {0.3f, struck, Ease::Out},
                  {0.55f, Blend(start, struck, 0.9f)},
                  {1.0f, start.Nudge({0, -0.04f, 0}, {6, -4, 0}, {10, 0, 0})},
                  {1.2f, start}});
}

} // namespace Bake
