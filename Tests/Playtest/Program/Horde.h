#pragma once

#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Tests/Playtest/Finger.h"

namespace Playtest {

/// The benchmark's battle: a crowd comes down the heaviest view of the heaviest map into a rifle that never stops. It
/// is the real game, but for what keeps it going: the dead are replaced, and the hero runs out of nothing.
class Horde {
public:
    /// Rearranges a rifle level, plays it, and returns when the hero has walked in.
    Horde(GameRun& run, int enemies);

    /// Between frames: moves the thumb and makes up the losses.
    void Sustain();
    /// An explosion among the crowd, which harms nobody.
    void Explode() const;

    /// Live enemies within the screen, hidden behind others or not.
    int InView() const;

private:
    void Reinforce(SceneData& scene);

    GameRun& m_run;
    Finger m_thumb;
    int m_enemies;
    int m_replaced = 0;
};

} // namespace Playtest
