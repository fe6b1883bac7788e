/*
 * Disturbs a run with random touches, screen sizes and frame lengths. Act may start a prank
 * through DoSomething, which for a touch just presses a finger and sets its goal and time;
 * Continue then slides and lifts it, over later frames if need be. Everything draws from one
 * seeded stream, so changing the number or order of draws changes what a seed does.
 */
#include "Tests/Playtest/Soak/Mischief.h"

#include "Engine/Input/Pointers.h"
#include "Engine/Scene/Screen.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

#include <algorithm>

namespace Playtest {
namespace {

enum class Prank { TapControl, TapAnywhere, DragControl, DragAnywhere, Chord, LoseFocus, Resize, ChangePace };

/// Each with its share of a hundred.
constexpr std::pair<Prank, int> kPranks[] = {
    {Prank::TapControl, 42}, {Prank::TapAnywhere, 10}, {Prank::DragControl, 15}, {Prank::DragAnywhere, 15},
    {Prank::Chord, 12},      {Prank::LoseFocus, 2},    {Prank::Resize, 1},       {Prank::ChangePace, 3},
};

constexpr std::array<std::pair<int, int>, 5> kScreenSizes{
    {{540, 960}, {1080, 2520}, {768, 1024}, {321, 569}, {960, 540}}};
/// The shortest and the longest frame of each pace.
constexpr std::array<std::pair<float, float>, 5> kPaces{{{GameRun::kFrame, GameRun::kFrame},
                                                         {1.0f / 30, 1.0f / 30},
                                                         {1.0f / 120, 1.0f / 120},
                                                         {0.001f, 0.05f},
                                                         {0.03f, 0.15f}}};

constexpr float kLongestTap = 0.12f;
constexpr float kLongestDrag = 1.5f;
constexpr float kCancelChance = 0.1f;
/// Of a frame that takes seconds, as when the game is sent to the background.
constexpr float kStallChance = 0.001f;
constexpr float kLongestStall = 6;
/// The button that gives a level up is mostly spared, or no level would get far.
constexpr float kGiveUpChance = 0.03f;

// The node itself is not tested for being active, only its children, so callers start from an
// active one. Handlers below an inactive child are skipped.
void CollectControls(const Node& node, std::vector<const Node*>& controls) {
    if (node.Get<PointerHandler>())
        controls.push_back(&node);
    for (const auto& child : node.ChildList())
        if (child->IsActive())
            CollectControls(*child, controls);
}

// Takes off each share in turn until the number goes negative: 45 - 42 = 3, then 3 - 10 = -7,
// which gives TapAnywhere. The shares add up to 100, so the last line serves only numbers from 100
// up.
Prank PrankAt(int percent) {
    for (const auto& [prank, share] : kPranks)
        if ((percent -= share) < 0)
            return prank;
    return Prank::TapControl;
}

} // namespace

Mischief::Mischief(GameRun& run, std::uint64_t seed, Findings& findings)
    : m_random(seed), m_findings(findings), m_hands{{{Finger(run, 1)}, {Finger(run, 2)}, {Finger(run, 3)}}} {}

void Mischief::Act() {
    // The rate becomes a chance for this frame: 12 a second over 0.05 seconds is 0.6. At most one
    // prank starts in a frame.
    if (Chance(rate * Time::RealDelta()))
        DoSomething();
    for (Hand& hand : m_hands)
        if (hand.finger.IsDown())
            Continue(hand);
}

float Mischief::NextFrameTime() {
    // Returns before any draw, so calm frames do not use up the random stream here.
    if (rate == 0)
        return GameRun::kFrame;
    return Chance(kStallChance) ? m_random.Float(0, kLongestStall) : m_random.Float(m_shortestFrame, m_longestFrame);
}

void Mischief::Stop() {
    rate = 0;
    for (Hand& hand : m_hands)
        hand.finger.Release();
}

Vec2 Mischief::AnyPoint() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and a seed must give the same point everywhere.
    const float across = m_random.Float();
    return Finger::ScreenPoint(across, m_random.Float());
}

Vec2 Mischief::AnyControl() {
    std::vector<const Node*> controls;
    CollectControls(Hub().Host(), controls);
    if (!Chance(kGiveUpChance))
        std::erase(controls, Hub().gameInfo.shuaxinBtn.Get());
    // Each control that cannot be reached is struck off, so the loop ends even when none can be.
    while (!controls.empty()) {
        const Node* control = m_random.Pick(controls);
        if (Finger::CanReach(*control))
            return Finger::CentreOf(*control);
        std::erase(controls, control);
    }
    return AnyPoint();
}

void Mischief::DoSomething() {
    // This may be a hand that is still down; a touch then replaces its goal and time.
    Hand& hand = m_random.Pick(m_hands);
    // Some taps are over within the frame in which they begin.
    const float tap = m_random.Float(0, kLongestTap);
    const float drag = m_random.Float(0, kLongestDrag);
    const Vec2 anywhere = AnyPoint();

    switch (PrankAt(m_random.Int(0, 100))) {
    case Prank::TapControl:
        return Tap(hand, AnyControl(), tap);
    case Prank::TapAnywhere:
        return Tap(hand, anywhere, tap);
    case Prank::DragControl:
        return Touch(hand, AnyControl(), anywhere, drag);
    case Prank::DragAnywhere:
        return Touch(hand, AnyPoint(), anywhere, drag);
    // All three fingers share one duration but choose their controls separately.
    case Prank::Chord:
        m_findings.Count("chords");
        for (Hand& each : m_hands)
            Tap(each, AnyControl(), tap);
        return;
    case Prank::LoseFocus:
        m_findings.Count("cancels");
        return Input::CancelTouches();
    case Prank::Resize:
        return Resize();
    case Prank::ChangePace:
        // The pace outlasts Stop: it is ignored while the rate is 0 and applies again once the
        // rate is raised.
        std::tie(m_shortestFrame, m_longestFrame) = m_random.Pick(kPaces);
        return;
    }
}

void Mischief::Touch(Hand& hand, Vec2 from, Vec2 to, float seconds) {
    hand.finger.Press(from);
    hand.goal = to;
    hand.secondsLeft = seconds;
}

void Mischief::Continue(Hand& hand) {
    if (hand.finger.Position() != hand.goal)
        hand.finger.SlideTowards(hand.goal);
    // Counted in real time, so a finger also lifts while the game clock stands still. Time can run
    // out before the goal is reached, which ends a drag short.
    hand.secondsLeft -= Time::RealDelta();
    if (hand.secondsLeft > 0)
        return;
    if (Chance(kCancelChance)) {
        m_findings.Count("cancels");
        hand.finger.Cancel();
    } else {
        hand.finger.Release();
    }
}

void Mischief::Resize() {
    m_findings.Count("resizes");
    const auto [width, height] = m_random.Pick(kScreenSizes);
    Screen::SetSize(width, height);
}

} // namespace Playtest
