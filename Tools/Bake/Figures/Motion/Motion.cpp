/*
 * Turns poses into motions, and motions into sampled clips. Keyed and KeyedLoop interpolate a list
 * of keys, and Cycle wraps a function of phase; all of them yield a Motion whose `at` gives a pose
 * for a time. PostureAt solves that pose into bone placements and mirrors it if asked, and Sample
 * calls it at even steps to fill the tracks. Gait supplies the legs for walking cycles.
 */
#include "Tools/Bake/Figures/Motion/Motion.h"

#include <algorithm>
#include <cmath>

namespace Bake {

using namespace Rig;

namespace {

constexpr float kSamplesPerSecond = 30;
constexpr float kTrailSeconds = 0.06f;
constexpr float kHighestStep = 0.09f;

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
    case Ease::Steady:
        return t;
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - left * left;
    case Ease::Overshoot:
        // Reaches 1 at t = 0.58, goes about 7.5% too far near t = 0.74, and is back at 1 by the
        // end.
        return 1 - left * left * (1 - 3 * t * t) * (1 + t);
    case Ease::Smooth:
        break;
    }
    return glm::smoothstep(0.0f, 1.0f, t);
}

Pose Between(const std::vector<Key>& keys, float time) {
    // Needs at least two keys, with rising times. The search stops short of the last key and falls
    // back on it, so `to` is always valid; the clamp below holds the end poses for times outside
    // the clip.
    const auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.time >= time; });
    const auto from = to - 1;
    const float t = Eased(to->ease, std::clamp((time - from->time) / (to->time - from->time), 0.0f, 1.0f));
    Pose pose = Blend(from->pose, to->pose, t);
    for (const Side side : kSides) {
        const Vec3 step = to->pose.legs[side].foot - from->pose.legs[side].foot;
        const float height = std::min(kHighestStep, 0.3f * std::hypot(step.x, step.z));
        // Lifts a foot that changes place, so that it steps instead of sliding. The maximum
        // matters for Overshoot, where t passes 1 and the foot would dip below its path.
        pose.legs[side].foot.y += height * std::max(0.0f, 4 * t * (1 - t));
    }
    return pose;
}

} // namespace

Posture Motion::PostureAt(float time) const {
    const Posture posture = Solve(at(time));
    return mirrored ? Mirrored(posture) : posture;
}

Motion Keyed(std::vector<Key> keys) {
    const float length = keys.back().time;
    return {length, false, [length, keys = std::move(keys)](float time) {
                // The trailing parts catch up by the end, so that the clip ends on its last key.
                const Pose earlier = Between(keys, time - std::min(kTrailSeconds, (length - time) / 2));
                Pose pose = Between(keys, time).Head(earlier.headTurn);
                for (const Side side : kSides)
                    pose.arms[side].wrist = earlier.arms[side].wrist;
                return pose;
            }};
}

Motion KeyedLoop(float length, std::vector<Key> keys) {
    // The closing stretch takes its easing from the first key. The keys passed in must end before
    // `length`.
    keys.push_back({length, keys.front().pose, keys.front().ease});
    Motion motion = Keyed(std::move(keys));
    motion.loop = true;
    return motion;
}

Motion Cycle(float length, std::function<Pose(float)> atPhase) {
    return {length, true, [length, atPhase = std::move(atPhase)](float time) { return atPhase(time / length); }};
}

float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

Pose::Leg Gait::At(float phase) const {
    constexpr float kHeelStrike = -16, kToeOff = 38;
    // The ground covered while the foot is down. At speed 1, period 0.9 and contact 0.56 it is
    // 0.504, so the planted foot moves back at exactly `speed` and does not slide under a body
    // that travels that fast.
    const float stride = speed * period * contact;
    phase = glm::fract(phase);
    if (phase < contact) {
        const float t = phase / contact;
        const float pitch =
            kHeelStrike * (1 - glm::smoothstep(0.0f, 0.25f, t)) + kToeOff * glm::smoothstep(0.6f, 1.0f, t);
        return {{0, 0, stride * (0.5f - t)}, 0, pitch};
    }
    const float t = (phase - contact) / (1 - contact);
    // The foot goes on backwards for a moment after it lifts, and is already coming back when it lands.
    const float swing = glm::smoothstep(0.0f, 1.0f, t) - 0.5f - 0.12f * Wave(t);
    return {{0, lift * Wave(std::pow(t, 0.8f) / 2), stride * swing},
            0,
            Lerp(kToeOff, kHeelStrike, glm::smoothstep(0.25f, 0.95f, t))};
}

Pose Gait::Step(Pose pose, float phase, float width, float toeOut) const {
    for (const Side side : kSides) {
        const Pose::Leg leg = At(side == kLeftSide ? phase : phase + 0.5f);
        pose = pose.Foot(side, leg.foot + Vec3(width * Outward(side), 0, 0), toeOut * Outward(side), leg.pitch);
    }
    return pose;
}

Clip Sample(const Motion& motion) {
    Clip clip;
    clip.loop = motion.loop;
    for (int bone = 0; bone < kBoneCount; ++bone)
        clip.tracks.push_back({bone});

    // Rounded up, then spread evenly, so the last sample falls on the end: 0.15 seconds give 5
    // steps of 0.03. The length must be above 0.
    const int steps = int(std::ceil(motion.length * kSamplesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        clip.times.push_back(motion.length * (float(step) / float(steps)));
        const Posture posture = motion.PostureAt(clip.times.back());
        for (Track& track : clip.tracks) {
            const int parent = Bones()[track.bone].parent;
            const Placement local = parent < 0 ? posture[track.bone] : posture[parent].Inverse() * posture[track.bone];
            // A quaternion and its negative are the same rotation. Keeping the sign close to the
            // previous sample makes interpolation take the short way.
            const bool flipped = step > 0 && glm::dot(local.rotation, track.rotations.back()) < 0;
            track.rotations.push_back(glm::normalize(flipped ? -local.rotation : local.rotation));
            if (track.bone == kHips || track.bone == kGrip)
                track.positions.push_back(local.position);
        }
    }
    return clip;
}

} // namespace Bake
