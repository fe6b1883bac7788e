#pragma once

#include "Engine/Math/Random.h"
#include "Tests/Playtest/Finger.h"
#include "Tests/Playtest/Soak/Findings.h"

#include <array>

namespace Playtest {

/// Three careless fingers on a moody device: taps, drags and cancelled touches at random, a screen that changes its
/// size and frames of uneven length. It never runs the game itself, so it can get in the way of a player who does.
class Mischief {
public:
    /// How often it does something, in a second.
    float rate = 0;

    Mischief(GameRun& run, std::uint64_t seed, Findings& findings);

    /// Once a frame.
    void Act();
    /// The length of the next frame.
    float NextFrameTime();
    /// Lifts every finger and steadies the frame rate, until `rate` is raised again.
    void Stop();

private:
    struct Hand {
        Finger finger;
        /// Where the finger is sliding to, and how long it stays down.
        Engine::Vec2 goal{0};
        float secondsLeft = 0;
    };

    bool Chance(float probability) { return m_random.Float() < probability; }
    Engine::Vec2 AnyPoint();
    /// On a control that can be reached; anywhere when there is none.
    Engine::Vec2 AnyControl();

    void DoSomething();
    void Touch(Hand& hand, Engine::Vec2 from, Engine::Vec2 to, float seconds);
    void Tap(Hand& hand, Engine::Vec2 point, float seconds) { Touch(hand, point, point, seconds); }
    void Continue(Hand& hand);
    void Resize();

    Engine::RandomStream m_random;
    Findings& m_findings;
    std::array<Hand, 3> m_hands;
    float m_shortestFrame = GameRun::kFrame;
    float m_longestFrame = GameRun::kFrame;
};

} // namespace Playtest
