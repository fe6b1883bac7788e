/*
 * Builds the clips of a figure that holds a gun away from cover, and files them under "armed/".
 * Nearly all start from Ready, so they blend into each other from a common stance; Proud has a
 * stance of its own. Held poses go through KeyedLoop, while breathing and gaits are functions of a
 * phase that Cycle runs from 0 to 1.
 */
#include "Tools/Bake/Figures/Motion/Clips.h"

namespace Bake {

using namespace Rig;

namespace {

/// At ease, with the gun lowered across the body.
Pose Ready() {
    return Pose()
        .Hips({0, 0.725f, 0}, {0, 10, 0})
        .Chest({2, 4, 0})
        .Head({0, -14, 0})
        .Gun({0.13f, 0.02f, 0.29f}, {16, -58, 0})
        .Elbows({1, -0.8f, -0.4f})
        .Foot(kLeftSide, {-0.17f, 0, 0.06f}, -6)
        .Foot(kRightSide, {0.18f, 0, -0.06f}, 24);
}

// Each part follows the one before by a tenth of a breath, with the gun last, so the movement
// travels through the body instead of pulsing all at once.
Pose Breathing(const Pose& pose, float phase) {
    return pose
        .Nudge({0, 0.008f * Wave(phase), 0}, {-1.5f * Wave(phase - 0.1f), 0, 0}, {1.5f * Wave(phase - 0.2f), 0, 0})
        .NudgeGun({}, {2 * Wave(phase - 0.3f), 0, 0});
}

Motion LookAround() {
    const Pose ready = Ready();
    const Pose left = ready.Nudge({-0.02f, 0, 0}, {0, -12, 0}, {0, -34, 0});
    const Pose right = ready.Nudge({0.02f, 0, 0}, {0, 10, 0}, {0, 36, 0});
    // A pose repeated at two times is a hold: left from 0.6 to 1.4 seconds, right from 2.2 to 3.
    // KeyedLoop adds the return to `ready`.
    return KeyedLoop(3.6f, {{0, ready}, {0.6f, left}, {1.4f, left}, {2.2f, right}, {3.0f, right}});
}

Motion CheckGun() {
    const Pose ready = Ready();
    const Pose looking = ready.Head({24, -20, 6}).NudgeGun({0, 0.06f, 0}, {-30, 0, 25});
    return KeyedLoop(3, {{0, ready}, {0.6f, looking}, {1.9f, looking.NudgeGun({}, {-4, 0, -35})}, {2.5f, ready}});
}

/// For the shop: chest out, one fist on the hip, the gun pointing at the sky.
Pose Proud(float phase) {
    const Pose pose = Pose()
                          .Hips({0.02f + 0.012f * Wave(phase), 0.725f, 0}, {0, -8, 3})
                          .Chest({-4, 0, -5})
                          .Head({1, 8 + 9 * Wave(phase + 0.1f), 3})
                          .Gun({0.47f, 0.17f, 0.2f}, {-70, 105, 0})
                          .Hand(kLeftSide, {0.04f, -0.35f, 0.04f}, {0, 0, -20})
                          .Elbows({1, -0.7f, -0.5f})
                          .Foot(kLeftSide, {-0.2f, 0, 0.06f}, -22)
                          .Foot(kRightSide, {0.17f, 0, -0.02f}, 14);
    // Two breaths to one sway, 2.4 seconds each. The factor has to be whole, or the loop would
    // jump where it closes.
    return Breathing(pose, 2 * phase);
}

/// `vigour` is 0 for a stroll and 1 for a sprint.
Motion Stride(Gait gait, float vigour) {
    return Cycle(gait.period, [=](float phase) {
        const float lean = 2 + 10 * vigour, twist = Wave(phase + 0.25f);
        // The body sinks once per step, hence the doubled phase. At no vigour the lowest point
        // comes as a foot lands, at phase 0 and 0.5. From a vigour of 0.5 up it comes at half of
        // `contact`, when the foot is under the body and takes the weight.
        const float sink = Wave(2 * phase + 0.25f - gait.contact * std::min(1.0f, 2 * vigour));
        const Pose pose = Ready()
                              .Hips({-0.015f * Wave(phase), 0.69f - (0.016f + 0.018f * vigour) * sink, 0.05f * vigour},
                                    {lean, 10 * twist, 0})
                              .Chest({lean / 2, 6 - (12 + 7 * vigour) * twist, 2 * Wave(phase)})
                              .Head({-1.2f * lean + 2 * Wave(2 * phase - 0.2f), -6 + (2 + 6 * vigour) * twist, 0})
                              .NudgeGun({0, 0.06f * vigour, 0}, {-42 * vigour + 4 * Wave(2 * phase - 0.2f), 0, 0});
        return gait.Step(pose, phase, 0.11f);
    });
}

} // namespace

void AddArmedClips(Motions& motions) {
    motions["armed/stand"] = Cycle(2, [](float phase) { return Breathing(Ready(), phase); });
    motions["armed/look_around"] = LookAround();
    motions["armed/check_gun"] = CheckGun();
    motions["armed/proud"] = Cycle(4.8f, Proud);
    motions["armed/walk"] = Stride({0.9f, 1, 0.56f, 0.07f}, 0);
    motions["armed/jog"] = Stride({0.64f, 2, 0.4f, 0.16f}, 0.6f);
    motions["armed/run"] = Stride({0.56f, 3.2f, 0.3f, 0.26f}, 1);
    motions["armed/hurt"] = Flinch(Ready());
    // Backwards, which is away from any cover.
    motions["armed/die"] = FallBackwards(Ready());
    motions["armed/die_on_pack"] = FallBackwards(Ready(), true);
}

} // namespace Bake
