#pragma once

#include "Tests/Playtest/Soak/Auditor.h"
#include "Tests/Playtest/Soak/Mischief.h"
#include "Tests/Playtest/Soak/Watchdog.h"

namespace Playtest {

/// Plays the whole game without a plan: stretches of mischief, of real play and of both at once, with every frame
/// checked. Now and then it calms down, to show that the battle it is in can still be finished.
class Monkey {
public:
    /// Called after each frame's update and checks.
    std::function<void()> onFrame;

    /// Before a Monkey is made: saves the level, coins and gear of a player who has got some way, picked by the seed.
    static void GiveHeadStart(std::uint64_t seed);

    /// Takes over the run's frame time and its frame callback.
    Monkey(GameRun& run, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Plays on for that much game time, and as long as it takes to end the last move. Stops early after a
    /// violation.
    void Play(double gameSeconds);

    double GameSeconds() const { return m_gameSeconds; }
    const Findings& Found() const { return m_findings; }

private:
    bool HasTime() const { return m_gameSeconds < m_end; }
    bool Chance(float probability) { return m_random.Float() < probability; }
    std::uint64_t NextSeed();

    void InMenus();
    void InBattle();
    /// Runs a move of the player's. A wait of the player's that fails under the mischief is tried again in calm, since
    /// the other fingers may have taken away what it waited for; one that fails in calm is the game's, and a violation.
    void LetPlay(const std::function<void()>& move);
    void RunWild(float rate, float mostSeconds);
    void PlayPestered();
    void GiveUpWhileLoading();
    void CalmDown();
    void ProveHeroCanFire();
    void PlayToTheEnd();

    GameRun& m_run;
    RandomStream m_random;
    Findings m_findings;
    Mischief m_mischief;
    Auditor m_auditor{m_findings};
    Watchdog m_watchdog{m_findings};
    Finger m_finger{m_run};
    double m_gameSeconds = 0;
    double m_end = 0;
};

} // namespace Playtest
