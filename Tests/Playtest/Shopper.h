#pragma once

#include "Source/Code/Game/GameData/Inventory.h"
#include "Tests/Playtest/Finger.h"

#include <vector>

namespace Playtest {

/// Looks after a player's coins between levels. Each action begins and ends on the start screen. The upgrade panel is
/// left alone, since its levels count for nothing in battle.
class Shopper {
public:
    explicit Shopper(GameRun& run) : m_run(run), m_finger(run) {}

    static int Coins();

    void ClaimAchievements();
    /// Buys whatever adds most damage or health for its price, for as long as the coins reach; buying also equips.
    /// Returns the gun or hero that each payment gave.
    std::vector<ItemState> Spend();

private:
    GameRun& m_run;
    Finger m_finger;
};

} // namespace Playtest
