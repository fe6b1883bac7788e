#pragma once

#include "Tests/Playtest/Finger.h"

namespace Playtest {

/// Finds the way through the game's screens, by tapping their buttons.
class Menus {
public:
    explicit Menus(GameRun& run) : m_run(run), m_finger(run) {}

    /// Writes the progress of a player who has got as far as that level, and who may therefore enter it.
    static void SkipTo(int level, bool isRoguelike);

    /// From any tab into the saved level; returns when the level is built.
    void EnterLevel(bool isRoguelike);
    /// From a decided level to its results.
    void AwaitResults();
    /// Takes the pay, and returns on the start screen.
    void LeaveResults();
    /// Gives up the level under way.
    void LeaveLevel();

private:
    void AwaitStartScreen();

    GameRun& m_run;
    Finger m_finger;
};

} // namespace Playtest
