#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace Playtest {

/// What Await throws when the game does not come to the state in time.
class WaitedInVain : public std::runtime_error {
public:
    explicit WaitedInVain(const std::string& awaited)
        : std::runtime_error("Waited in vain for " + awaited), awaited(awaited) {}

    /// As Await was told it, such as "the results".
    std::string awaited;
};

/// The real game with its real content, run frame by frame as fast as the machine goes. Its save is the one that is
/// open, or else an empty one in memory. The game's singletons last for the process, so a process has one run.
class GameRun {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// The real time that each frame takes.
    std::function<float()> frameTime = [] { return kFrame; };
    /// Called after each frame's update, when the frame could be drawn.
    std::function<void()> onFrame;

    /// Starts the engine with the executable's resource store. Under test that has been done already.
    static void StartEngine(std::uint64_t seed);

    /// Starts the game and runs it to the start screen. Throws if it does not get there.
    GameRun();

    void Step();
    void Wait(float realSeconds);
    /// Runs frames until the condition holds; false if it does not within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float realSeconds = 10);
    /// The same for what must happen: throws, naming `what`, if it does not.
    void Await(const std::string& what, const std::function<bool()>& condition, float realSeconds = 10);

    /// The real time that the game has been given.
    double Seconds() const { return m_seconds; }

    /// Draws the present frame off screen. Throws if that cannot be done.
    void Draw();
    /// Draws the present frame into a PNG file, at the screen's size. Throws if that cannot be done.
    void SaveScreenshot(const std::string& file);

private:
    double m_seconds = 0;
    bool m_canDraw = false;
};

} // namespace Playtest
