#pragma once

#include "Tools/Bake/Figures/Motion/Pose.h"

#include <functional>

namespace Bake {

/// A clip before it is sampled.
struct Motion {
    float length = 1;
    bool loop = false;
    /// The pose at a time from 0 to `length`.
    std::function<Pose(float)> at;
    bool mirrored = false;

    Posture PostureAt(float time) const;
};

/// How a key is approached.
enum class Ease {
    Smooth,
    /// At one speed, to carry a movement through a key.
    Steady,
    /// Ever faster, as a fall or a blow.
    In,
    /// At once and then slower, as a kick or a flinch.
    Out,
    /// A little too far, and back.
    Overshoot
};

struct Key {
    float time;
    Pose pose;
    Ease ease = Ease::Smooth;
};

/// From key to key, the first at time 0. A foot that changes its place steps there, and head and wrists trail the body.
Motion Keyed(std::vector<Key> keys);
/// Likewise, and back to the first key at `length`.
Motion KeyedLoop(float length, std::vector<Key> keys);
/// A loop of a pose given for each phase from 0 to 1.
Motion Cycle(float length, std::function<Pose(float)> atPhase);

/// A sine that goes round once as the phase goes from 0 to 1.
float Wave(float phase);

/// The path of a foot, or of a crawler's hand, under a body that travels along +z.
struct Gait {
    /// Seconds for a step with each foot.
    float period;
    /// Metres a second; a planted foot goes back at just this speed.
    float speed;
    /// The share of the period that a foot is planted.
    float contact;
    float lift;

    /// From the middle of the stride; phase 0 is the touchdown.
    Pose::Leg At(float phase) const;
    /// Sets both feet `width` from the centre line; the left one touches down at phase 0.
    Pose Step(Pose pose, float phase, float width, float toeOut = 4) const;
};

Clip Sample(const Motion& motion);

} // namespace Bake
