/*
 * Builds the zombie's motions and enters them by name in the map that AddZombieClips is given. The
 * loops are functions of a phase, and Wave gets only whole multiples of it, so that the end meets
 * the start. The other motions pass through timed key poses. Swipe, Leap and Scream start and end
 * in Hunched, the stance that standing sways about, while Rise leads there from the crawl.
 */
#include "Tools/Bake/Figures/Motion/Clips.h"

namespace Bake {

using namespace Rig;

namespace {

/// Palm down, with the fingers drooping.
const Vec3 kLimpWrist{0, -80, -28};

// The hips are 6 cm below their height at rest, which keeps the knees bent. Sway, Lurch, Swipe,
// Leap, Scream and the end of Rise build on this pose, so a change here shows in each of them.
Pose Hunched() {
    return Pose()
        .Hips({0, 0.69f, -0.04f}, {8, 0, 0})
        .Chest({18, 0, 3})
        .Head({-22, 0, -10})
        .Hand(kLeftSide, {0.06f, 0.13f, 0.44f}, kLimpWrist)
        .Hand(kRightSide, {0.12f, 0.16f, 0.42f}, {12, 8, -15}) // Thumb up, for the axe.

        .Elbows({0.6f, -1, -0.2f})
        .Foot(kLeftSide, {-0.17f, 0, 0.07f}, -12)
        .Foot(kRightSide, {0.17f, 0, -0.09f}, -8);
}

/// Each arm dips and rises a little after the body.
Pose Dangle(Pose pose, float phase, float amount) {
    for (const Side side : kSides) {
        const float own = phase + 0.4f * float(side);
        pose.arms[side].hand += Vec3(0.3f * Wave(own + 0.2f), Wave(own), 0) * amount;
        // The amount is in metres, and 200 turns it into degrees: 0.05 moves the hand 5 cm up and
        // down, and the wrist 10 degrees, a fifth of a cycle later.
        pose.arms[side].wrist.z += 200 * amount * Wave(own - 0.2f);
    }
    return pose;
}

// The hips bob twice for each swing to the side, and the delays grow from hips to chest to head,
// so that the movement travels upwards.
Pose Sway(float phase) {
    const Pose pose = Hunched().Nudge({0.035f * Wave(phase), 0.012f * Wave(2 * phase), 0},
                                      {2 * Wave(2 * phase - 0.2f), 6 * Wave(phase - 0.1f), -5 * Wave(phase - 0.1f)},
                                      {3 * Wave(2 * phase - 0.3f), 0, -9 * Wave(phase - 0.25f)});
    return Dangle(pose, phase, 0.05f);
}

/// The body drops on to each foot and rolls over it, harder on the left, which makes the limp.
Motion Lurch(Gait gait, float lean) {
    return Cycle(gait.period, [=](float phase) {
        // Drop peaks twice a cycle but roll only once: at phase 0.1, just after the left
        // touchdown, the hips are at 0.637 m, and at the next peak, phase 0.6, at 0.649 m.
        const float roll = Wave(phase - 0.02f), drop = Wave(2 * phase + 0.05f);
        // The head takes the lean off again, so that the face stays level at either pace: 9 + 13 -
        // 21 for the walk and 18 + 13 - 30 for the run both leave 1 degree of bow.
        const Pose pose =
            Hunched()
                .Hips({-0.04f * roll, 0.665f - 0.022f * drop - 0.012f * roll, 0.02f},
                      {lean, 10 * Wave(phase + 0.25f), -3 * roll})
                .Chest({13 + 3 * Wave(2 * phase - 0.1f), -17 * Wave(phase + 0.2f), 2 + 9 * roll})
                .Head({-12 - lean + 5 * Wave(2 * phase - 0.22f), 6 * Wave(phase + 0.2f), -8 + 5 * Wave(phase - 0.25f)});
        return Dangle(gait.Step(pose, phase, 0.14f, 9), phase + 0.3f, 0.075f);
    });
}

/// An overarm blow that lands 0.6 s in, which also serves to throw the axe.
Motion Swipe() {
    const Pose start = Hunched();
    const Pose wound = start.Hips({0.04f, 0.71f, -0.12f}, {-2, 18, 0})
                           .Chest({-12, 24, 8})
                           .Head({6, -36, -4})
                           .Hand(kRightSide, {0.2f, 0.38f, -0.1f}, {0, 65, 0})
                           .Hand(kLeftSide, {0.16f, 0.02f, 0.42f}, kLimpWrist)
                           .Elbows({1, -0.4f, 0.2f});
    // Built from start and not from wound, so the elbows go back to those of Hunched. The left
    // foot lunges from 0.07 to 0.42 m, while the right keeps its place and rises on its toe as the
    // hips move ahead.
    const Pose struck = start.Hips({-0.02f, 0.63f, 0.2f}, {18, -12, 0})
                            .Chest({16, -22, -4})
                            .Head({-32, 28, 0})
                            .Hand(kRightSide, {0.16f, 0.24f, 0.41f}, {20, 25, 0})
                            .Hand(kLeftSide, {0.25f, -0.25f, 0.05f}, kLimpWrist)
                            .Foot(kLeftSide, {-0.17f, 0, 0.42f}, -8)
                            .Foot(kRightSide, start.legs[kRightSide].foot, -8, 28);
    const Pose spent = struck.Nudge({-0.02f, -0.03f, 0.02f}, {12, -14, 0}, {4, 10, 0})
                           .Hand(kRightSide, {-0.12f, -0.16f, 0.43f}, {30, 10, 0});
    return Keyed({{0, start},
                  {0.36f, wound},
                  {0.44f, wound.Nudge({0, 0.01f, -0.01f}, {-3, 4, 0})},
                  {0.62f, struck, Ease::In},
                  {0.82f, spent, Ease::Out},
                  {1.5f, start}});
}

/// The game carries the body through the air from 0.5 s to 1.5 s.
Motion Leap() {
    const Pose start = Hunched();
    const Pose coiled = start.Hips({0, 0.42f, -0.14f}, {30, 0, 0})
                            .Chest({18, 0, 0})
                            .Head({-40, 0, 0})
                            .Hands({0.18f, -0.4f, -0.1f})
                            .Elbows({0.6f, 0, -1})
                            .Splay(0.5f);
    // Tilting the feet by 50 degrees lifts the ankles to about 0.22 m. With the hips this high,
    // legs 0.61 m long could not reach flat feet.
    const Pose stretched = start.Hips({0, 0.82f, 0.08f}, {10, 0, 0})
                               .Chest({-8, 0, 0})
                               .Head({-14, 0, 0})
                               .Hands({0.2f, 0.1f, 0.43f}, kLimpWrist)
                               .Foot(kLeftSide, start.legs[kLeftSide].foot, -12, 50)
                               .Foot(kRightSide, start.legs[kRightSide].foot, -8, 50);
    const Pose tucked = stretched.Hips({0, 0.76f, 0}, {14, 0, 0})
                            .Hands({0.34f, 0.3f, 0.08f}, kLimpWrist)
                            .Splay(0.6f)
                            .Foot(kLeftSide, {-0.2f, 0.38f, 0.16f}, -15, 25)
                            .Foot(kRightSide, {0.2f, 0.24f, -0.2f}, 15, 55);
    // The feet are back on the ground, where Hunched has them, 0.02 s before the flight ends.
    const Pose reaching = start.Nudge({0, 0.04f, -0.03f}, {-10, 0, 0}).Hands({0.24f, 0.36f, 0.2f}, kLimpWrist);
    const Pose landed = coiled.Hips({0, 0.38f, -0.08f}, {34, 0, 0}).Hands({0.16f, -0.08f, 0.42f}, kLimpWrist);
    return Keyed({{0, start},
                  {0.36f, coiled},
                  {0.6f, stretched},
                  {0.95f, tucked},
                  {1.48f, reaching},
                  {1.62f, landed, Ease::Out},
                  {2.0f, start}});
}

Motion Scream() {
    const Pose start = Hunched();
    const Pose gathered = start.Nudge({0, -0.08f, 0}, {18, 0, 0}, {22, 0, 10}).Hands({-0.06f, -0.12f, 0.26f});
    const Pose roaring = start.Hips({0, 0.68f, 0.06f}, {0, 0, 0})
                             .Chest({-16, 0, 0})
                             .Head({-10, 0, 0})
                             .Hands({0.38f, 0.16f, 0.04f}, {-25, -60, 0})
                             .Splay(0.5f);
    Motion motion = Keyed({{0, start},
                           {0.28f, gathered},
                           {0.55f, roaring, Ease::Overshoot},
                           {1.15f, roaring.Nudge({0, -0.03f, 0.02f}, {14, 0, 0})},
                           {1.5f, start}});
    // The keyed function is captured by value, because calling motion.at in here would call this
    // lambda again. At 0.65 s rage and Wave(3.25) are both 1, so the head turns by 15 degrees;
    // from 1.3 s on rage is 0, and the last key is met exactly.
    motion.at = [keyed = motion.at](float time) {
        const float rage = glm::smoothstep(0.4f, 0.6f, time) - glm::smoothstep(1.0f, 1.3f, time);
        return keyed(time).Nudge({}, {0, 0, 2 * rage * Wave(5 * time)}, {0, 15 * rage * Wave(5 * time), 0});
    };
    return motion;
}

/// Played three times as fast, at a metre a second.
constexpr Gait kCrawl{2.1f, 1.0f / 3, 0.55f, 0.1f};

Pose Crawl(float phase) {
    Pose pose =
        Pose()
            .Hips({0.03f * Wave(phase), 0.38f + 0.01f * Wave(2 * phase), -0.25f}, {74, 0, 9 * Wave(phase + 0.25f)})
            .Chest({4, 7 * Wave(phase), -16 * Wave(phase + 0.25f)})
            .Head({-66 + 4 * Wave(2 * phase - 0.2f), 0, 8 * Wave(phase + 0.1f)})
            .Elbows({1, -0.8f, -0.2f})
            .Splay(0.3f);
    for (const Side side : kSides) {
        const float own = phase + 0.5f * float(side);
        // Half a cycle apart from the hand on its own side, so that each hand moves with the
        // opposite foot. Halving the height keeps the foot's lift to half of the hand's.
        const Vec3 foot = kCrawl.At(own + 0.5f).foot * Vec3(1, 0.5f, 1);
        pose = pose.HandAt(side, kCrawl.At(own).foot + Vec3(0.3f * Outward(side), 0.09f, 0.27f), {0, -80, 55})
                   .Foot(side, foot + Vec3(0.16f * Outward(side), 0, -0.58f), 0, 125);
    }
    return pose;
}

// The chest moves with the breath, but HandAt comes after it and works the hands out afresh for
// each phase, so they lie still on the ground.
Pose Prone(float phase) {
    return Crawl(0)
        .Hips({0, 0.17f, -0.2f}, {86, 0, 0})
        .Chest({-5 - 2 * Wave(phase), 0, 0})
        .Head({-42, 15 + 6 * Wave(phase - 0.2f), 0})
        .HandAt(kLeftSide, {-0.42f, 0.12f, 0.5f}, {0, -80, 30})
        .HandAt(kRightSide, {0.45f, 0.12f, 0.44f}, {0, -80, 30})
        .Foot(kLeftSide, {-0.2f, 0, -0.84f}, 0, 130)
        .Foot(kRightSide, {0.24f, 0, -0.83f}, 0, 130);
}

/// From all fours, where a crawl leaves off. Played twice as fast.
Motion Rise() {
    // The nudge bows the chest further and would carry the hands with it, so they are put back on
    // the ground afterwards.
    const Pose low = Crawl(0.25f)
                         .Nudge({0, -0.01f, 0}, {6, 0, 0}, {25, 0, 0})
                         .HandAt(kLeftSide, {-0.3f, 0.09f, 0.27f}, {0, -80, 55})
                         .HandAt(kRightSide, {0.3f, 0.09f, 0.27f}, {0, -80, 55});
    const Pose standing = Hunched();
    const Pose kneeling = low.Hips({0, 0.42f, -0.26f}, {52, 0, 0})
                              .Chest({16, 0, 0})
                              .Head({-25, 0, 12})
                              .Foot(kLeftSide, standing.legs[kLeftSide].foot, -12)
                              .Foot(kRightSide, low.legs[kRightSide].foot, 0, 80)
                              .HandAt(kLeftSide, {-0.33f, 0.3f, 0.2f}, kLimpWrist)
                              .HandAt(kRightSide, {0.3f, 0.15f, 0.27f}, {0, -80, 40});
    // The hips go higher here than in kneeling, while the left foot comes forward: halfway between
    // 0.37 and 0.42 is 0.395, and the nudge makes that 0.525 m.
    const Pose gathering =
        Blend(low, kneeling, 0.5f).Nudge({0, 0.13f, 0}, {18, 0, 0}).Foot(kLeftSide, {-0.24f, 0.03f, -0.3f}, 0, 55);
    const Pose heaving = standing.Hips({-0.04f, 0.6f, -0.1f}, {30, 0, 0})
                             .Chest({30, 0, -6})
                             .Head({10, 0, 14})
                             .Hands({0.04f, -0.24f, 0.4f}, kLimpWrist);
    const Pose reeling =
        standing.Nudge({0.02f, 0.03f, 0.04f}, {-24, 0, 5}, {0, 0, -8}).Hands({0.2f, -0.25f, 0.3f}, kLimpWrist);
    return Keyed({{0, low},
                  {0.35f, low},
                  {0.72f, gathering, Ease::In},
                  {1.05f, kneeling, Ease::Out},
                  {1.55f, heaving},
                  {2.0f, reeling},
                  {2.5f, standing, Ease::Overshoot}});
}

} // namespace

void AddZombieClips(Motions& motions) {
    motions["zombie/stand"] = Cycle(2.2f, Sway);
    // A walker plays this as many times as fast as it covers metres a second. Runners outpace it, so it errs long.
    motions["zombie/walk"] = Lurch({0.84f, 1.15f, 0.52f, 0.11f}, 9);
    // A contact of 0.3 for each foot leaves at least 0.4 of the cycle with neither on the ground,
    // whereas the walk's two shares of 0.52 must overlap.
    motions["zombie/run"] = Lurch({0.72f, 2.5f, 0.3f, 0.24f}, 18);
    motions["zombie/swipe"] = Swipe();
    motions["zombie/hurt"] = Flinch(Hunched());
    motions["zombie/jump"] = Leap();
    motions["zombie/scream"] = Scream();
    motions["zombie/crawl"] = Cycle(kCrawl.period, Crawl);
    motions["zombie/lie"] = Cycle(2.4f, Prone);
    motions["zombie/rise"] = Rise();
    motions["zombie/die"] = FallBackwards(Hunched());
}

} // namespace Bake
