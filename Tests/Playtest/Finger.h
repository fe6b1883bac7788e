#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Scene/Node.h"
#include "Tests/Playtest/GameRun.h"

namespace Playtest {

/// A finger on the screen: the only way in which a player acts. Points are screen pixels from the bottom left.
class Finger {
public:
    /// The fastest that it slides, in screen widths a second.
    static constexpr float kTopSpeed = 2;

    explicit Finger(GameRun& run, int number = 0) : m_run(run), m_number(number) {}

    /// The point at these fractions of the screen's width and height.
    static Engine::Vec2 ScreenPoint(float across, float up);
    static Engine::Vec2 CentreOf(const Engine::Node& element);
    /// Whether the element is shown, and a touch on its middle would land on it.
    static bool CanReach(const Engine::Node& element);

    bool IsDown() const { return m_isDown; }
    Engine::Vec2 Position() const { return m_position; }

    /// These six report a touch, which the next frame acts on. Lifting a finger that is up does nothing.
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    /// Unlike MoveTo it may leave the screen, as a mouse does that is dragged out of the window.
    void MoveBy(Engine::Vec2 pixels);
    /// Goes as far towards the point as it can in one frame.
    void SlideTowards(Engine::Vec2 point);
    void Release() { Lift(Engine::Touch::Phase::Up); }
    void Cancel() { Lift(Engine::Touch::Phase::Cancel); }

    /// These three run the game for as long as they take.
    void Tap(Engine::Vec2 point);
    /// Waits a moment for the element to come within reach, and throws if it does not.
    void Tap(const Engine::Node& element);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

private:
    void Report(Engine::Touch::Phase phase) const;
    void Lift(Engine::Touch::Phase phase);

    GameRun& m_run;
    int m_number;
    Engine::Vec2 m_position{0};
    bool m_isDown = false;
};

} // namespace Playtest
