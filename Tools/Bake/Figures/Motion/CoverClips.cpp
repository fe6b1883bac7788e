#include "Tools/Bake/Figures/Motion/Clips.h"

// Everything here is posed for a figure that comes out to the right of its cover; the left poses are mirror images.
// The cover that these poses lean on is in Cover.cpp.
namespace Bake {

using namespace Rig;

namespace {

/// Who takes cover.
struct Shooter {
    std::string folder;
    /// Where the gun points when aimed, in degrees of yaw.
    float aimYaw;
    float reloadSeconds;
};

/// One way of waiting at cover.
struct Shelter {
    std::string name;
    Pose waiting;
    /// A look at what is coming.
    Pose peeking;
};

/// Low and wide, with the head well away from the gun: that keeps the hero out of the player's view, and his gun in it.
Pose Aiming(float yaw) {
    return Pose()
        .Hips({-0.04f, 0.59f, -0.06f}, {11, 26, 0})
        .Chest({5, 13, 2})
        .Head({-11, -36, 5})
        .GunAt({0.32f, 1.01f, 0.31f}, {-4, 0, 0})
        .Elbows({0.8f, -1, -0.2f})
        .Splay(0.3f)
        .Foot(kLeftSide, {-0.2f, 0, 0.2f}, 4)
        .Foot(kRightSide, {0.24f, 0, -0.22f}, 55)
        .Placed({}, yaw);
}

/// Shoulder blades on the wall, gun at the ready.
Shelter AgainstWall() {
    const Pose waiting = Pose()
                             .Hips({0, 0.69f, 0.03f}, {-5, 0, 0})
                             .Chest({-3, -6, 0})
                             .Head({9, -30, 0})
                             .Gun({0.13f, 0.09f, 0.28f}, {26, -68, 0})
                             .Elbows({1, -1, -0.1f})
                             .Foot(kLeftSide, {-0.19f, 0, 0.12f}, -22)
                             .Foot(kRightSide, {0.17f, 0, 0.17f}, 10)
                             .Placed({-0.12f, 0, 0.08f}, 172);
    return {"wall", waiting, waiting.Nudge({0.05f, 0, 0}, {2, -14, 9}, {-4, -32, 4})};
}

/// On one knee behind low cover.
Pose Kneeling() {
    return Pose()
        .Hips({0, 0.37f, -0.06f}, {12, 0, 0})
        .Chest({10, 0, 0})
        .Head({-16, 0, 0})
        .Gun({0.17f, 0.07f, 0.27f}, {-60, -24, 0})
        .Elbows({1, -1, -0.2f})
        .Splay(0.3f)
        .Foot(kLeftSide, {-0.16f, 0, 0.2f}, -6)
        .Foot(kRightSide, {0.14f, 0, -0.27f}, 0, 62);
}

Shelter BehindBarrier() {
    const Pose waiting = Kneeling().Nudge({}, {}, {0, -34, 0}).Placed({-0.14f, 0, 0.04f}, 55);
    return {"barrier", waiting, waiting.Nudge({0, 0.07f, 0.02f}, {-8, 0, 0}, {4, -22, 0})};
}

Shelter AtCorner() {
    const Pose waiting = Kneeling().Nudge({}, {}, {0, -30, 0}).Placed({-0.16f, 0, 0.14f}, 88);
    return {"corner", waiting, waiting.Nudge({0.07f, 0.02f, 0}, {10, -8, 0}, {-6, -26, 0})};
}

Motion Wait(const Shelter& shelter) {
    const Pose& waiting = shelter.waiting;
    return KeyedLoop(4.4f, {{0, waiting},
                            {0.9f, waiting.Nudge({0, 0.012f, 0}, {-2, 0, 0}).NudgeGun({}, {-3, 0, 0})},
                            {1.8f, waiting},
                            {2.4f, shelter.peeking},
                            {3.4f, shelter.peeking.Nudge({0, 0.008f, 0}, {}, {0, -6, 0})},
                            {4.0f, waiting.Nudge({0, -0.008f, 0})}});
}

/// Changes stance one foot at a time.
Motion Shift(const Pose& from, const Pose& to, Side firstFoot, float seconds, Ease ease = Ease::Smooth) {
    Motion motion = Keyed({{0, from}, {seconds, to, ease}});
    Pose halfway = from;
    halfway.legs[firstFoot] = to.legs[firstFoot];
    const Motion feet = Keyed({{0, from}, {0.4f * seconds, halfway}, {0.8f * seconds, to}, {seconds, to}});
    motion.at = [body = motion.at, feet](float time) {
        Pose pose = body(time);
        pose.legs = feet.at(time).legs;
        return pose;
    };
    return motion;
}

/// Out with the magazine, a new one from the belt, a slap to seat it, and a pull on the bolt.
Motion Reload(const Pose& waiting, float seconds) {
    const Pose tilted = waiting.Head({20, -8, 0}).Gun({0.15f, 0.08f, 0.3f}, {-24, -42, -20});
    const Vec3 magazine{-0.07f, -0.08f, 0.06f};
    const Pose atBelt = tilted.Nudge({}, {4, -8, 4}, {6, -14, 0}).Hand(kLeftSide, {0.06f, -0.42f, 0.02f});
    const Pose seated = tilted.Nudge({0, 0.012f, 0}).NudgeGun({0, 0.04f, 0}, {-9, 0, 0}).HandNearGun(magazine);
    std::vector<Key> keys{{0, waiting},
                          {0.14f, tilted.HandNearGun(magazine)},
                          {0.24f, tilted.HandNearGun({-0.14f, -0.25f, 0.08f}), Ease::Out},
                          {0.38f, atBelt},
                          {0.54f, tilted.HandNearGun({-0.1f, -0.22f, 0.08f})},
                          {0.62f, seated, Ease::In},
                          {0.74f, tilted.HandNearGun({-0.12f, 0.1f, 0.16f})},
                          {0.82f, tilted.NudgeGun({0, 0, -0.03f}, {}).HandNearGun({-0.12f, 0.1f, 0.02f}), Ease::Out},
                          {1, waiting}};
    for (Key& key : keys)
        key.time *= seconds;
    return Keyed(std::move(keys));
}

Pose Recoiling(const Pose& aiming, float force) {
    return aiming.Nudge(Vec3(0, 0, -0.025f) * force, Vec3(-5, 3, 0) * force, Vec3(2, -2, 0) * force)
        .NudgeGun(Vec3(0, 0.01f, -0.05f) * force, Vec3(-7, -3, 0) * force);
}

void AddShooter(Motions& motions, const Shooter& shooter) {
    const auto add = [&](const std::string& stance, const std::string& action, Motion motion) {
        motions[shooter.folder + "/" + stance + "_right_" + action] = motion;
        motion.mirrored = true;
        // The middle of a barrier is always left to the right.
        if (stance != "barrier")
            motions[shooter.folder + "/" + stance + "_left_" + action] = motion;
    };

    const Pose aiming = Aiming(shooter.aimYaw);
    add("aim", "hold", KeyedLoop(2.4f, {{0, aiming}, {1.2f, aiming.Nudge({0, 0.007f, 0})}}));
    add("aim", "burst", KeyedLoop(0.15f, {{0, aiming}, {0.03f, Recoiling(aiming, 0.45f), Ease::Out}}));
    add("aim", "shot", Keyed({{0, aiming}, {0.09f, Recoiling(aiming, 1.2f), Ease::Out}, {0.45f, aiming}}));
    for (const Shelter& shelter : {AgainstWall(), BehindBarrier(), AtCorner()}) {
        add(shelter.name, "wait", Wait(shelter));
        add(shelter.name, "aim_in", Shift(shelter.waiting, aiming, kLeftSide, 0.84f, Ease::Overshoot));
        add(shelter.name, "aim_out", Shift(aiming, shelter.waiting, kRightSide, 0.96f));
        add(shelter.name, "arrive",
            Shift(aiming.Placed({0, 0, -0.3f}, 0).NudgeGun({}, {20, -30, 0}), shelter.waiting, kRightSide, 0.6f));
        add(shelter.name, "reload", Reload(shelter.waiting, shooter.reloadSeconds));
    }
}

} // namespace

void AddCoverClips(Motions& motions) {
    // The aiming hero is turned 15 degrees past the camera. His gun gives most of that back; the rest shows its side.
    AddShooter(motions, {"hero", -8, 1.5f});
    AddShooter(motions, {"gunman", 0, 2.2f});
}

} // namespace Bake
