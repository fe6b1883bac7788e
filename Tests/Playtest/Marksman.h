#pragma once

#include "Tests/Playtest/Finger.h"
#include "Tests/Playtest/Targets.h"

namespace Playtest {

/// The hand of a player: it swings the view onto a target and fires, no faster than a finger slides and no more
/// exactly than its aiming error allows. Each action runs the game while it lasts, and ends early when the player
/// loses control.
class Marksman {
public:
    /// The usual aiming error, as a fraction of the height of the view.
    static constexpr float kHumanError = 0.012f;

    Marksman(GameRun& run, std::uint64_t seed, float error = kHumanError)
        : m_run(run), m_finger(run), m_random(seed), m_error(error) {}

    /// Whether a level is open, running and taking touches.
    static bool HasControl();

    /// Looks round, with the gun down, until the point is near the crosshair.
    void LookAt(Vec3 point);
    /// One shot of a single-shot gun or one burst of an automatic one. False if it did not come to that.
    bool FireAt(const Target& target);

private:
    /// Runs a frame; false when control is lost.
    bool Step();
    void LetGo();
    /// Where a finger must go from there to turn the view by that much.
    Vec2 FingerGoal(Vec2 from, Vec2 turn, float dragFactor) const;
    void Steer(Vec2 angles, float dragFactor);
    bool IsWithinThumbsReach(const Target& target) const;
    void Track(const Target& target);
    Vec2 DrawError();

    GameRun& m_run;
    Finger m_finger;
    RandomStream m_random;
    float m_error;
};

} // namespace Playtest
