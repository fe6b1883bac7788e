#pragma once

#include "Tests/Playtest/Marksman.h"

namespace Playtest {

/// How a level stands.
struct Outcome {
    bool isDecided = false;
    bool isWon = false;
    int kills = 0;
    int enemies = 0;
    int headshots = 0;
    int perks = 0;
    /// The hero's hit points, in percent.
    int health = 0;

    /// Of the level that is loaded.
    static Outcome OfLevel();
};

/// Logs where the hero stands and who keeps the level from ending.
void LogStall();

/// A competent player with a person's limits, who reads the scene to decide but acts only through touches.
class Player {
public:
    static constexpr float kReactionSeconds = 0.3f;
    /// A level that lasts longer than this has stalled.
    static constexpr float kPatience = 900;

    Player(GameRun& run, std::uint64_t seed) : m_run(run), m_finger(run), m_marksman(run, seed) {}

    /// Plays the loaded level until it is decided or left or about that much real time has passed, and leaves no finger
    /// down.
    Outcome Play(float realSeconds = kPatience);

    /// Takes the best of the perks on offer, and waits for the game to go on.
    void PickPerk();
    static bool IsPerkOnOffer();

private:
    void Act();
    bool ShouldReload(const std::optional<Target>& target) const;
    void Reload();

    GameRun& m_run;
    Finger m_finger;
    Marksman m_marksman;
    /// What the last shot showed to be out of the gun's reach, though in the camera's.
    Ref<Collider> m_shielded;
};

} // namespace Playtest
