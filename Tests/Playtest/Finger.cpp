/*
 * Turns the moves of one simulated finger into touch events, which wait in the engine's input
 * until a frame runs. The position and the down flag carry over between calls, so a slide goes on
 * from where the last report left off.
 */
#include "Tests/Playtest/Finger.h"

#include "Engine/Scene/Screen.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Ui.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float kTapSeconds = 0.06f;
constexpr float kPatience = 3;

} // namespace

Vec2 Finger::ScreenPoint(float across, float up) {
    return {across * float(Screen::Width()), up * float(Screen::Height())};
}

Vec2 Finger::CentreOf(const Node& element) {
    return Ui::ScreenBox(element).Center();
}

bool Finger::CanReach(const Node& element) {
    const Ref<Node> hit = Ui::HitTest(CentreOf(element));
    return hit && hit->IsAtOrBelow(element);
}

void Finger::Report(Touch::Phase phase) const {
    Input::Push({phase, m_position, m_number});
}

void Finger::Press(Vec2 point) {
    // A finger that is still down gets its Up first, so one number never has two presses open.
    Release();
    m_position = point;
    m_isDown = true;
    Report(Touch::Phase::Down);
}

void Finger::MoveTo(Vec2 point) {
    m_position = glm::clamp(point, Vec2(0), ScreenPoint(1, 1) - 1.0f);
    Report(Touch::Phase::Move);
}

void Finger::MoveBy(Vec2 pixels) {
    m_position += pixels;
    Report(Touch::Phase::Move);
}

void Finger::SlideTowards(Vec2 point) {
    const float reach = kTopSpeed * float(Screen::Width()) * Time::RealDelta();
    const float distance = glm::distance(m_position, point);
    // With a screen 750 wide and a frame of 1/60 s the reach is 25 pixels, so a gap of 100 closes
    // by a quarter. A distance of zero takes the first branch and is never divided by.
    MoveTo(distance <= reach ? point : m_position + (point - m_position) * (reach / distance));
}

void Finger::Lift(Touch::Phase phase) {
    if (m_isDown)
        Report(phase);
    m_isDown = false;
}

void Finger::Tap(Vec2 point) {
    Press(point);
    m_run.Wait(kTapSeconds);
    Release();
    m_run.Step();
}

void Finger::Tap(const Node& element) {
    const auto isInReach = [&element] { return CanReach(element); };
    m_run.Await('"' + element.name + "\" to take a touch", isInReach, kPatience);
    Tap(CentreOf(element));
}

void Finger::Drag(Vec2 from, Vec2 to) {
    Press(from);
    m_run.Step();
    // Stops once a slide changes nothing, not on reaching `to`, which MoveTo may have clamped to
    // the screen's edge.
    for (Vec2 before{-1}; m_position != before; m_run.Step()) {
        before = m_position;
        SlideTowards(to);
    }
    Release();
    m_run.Step();
}

} // namespace Playtest
