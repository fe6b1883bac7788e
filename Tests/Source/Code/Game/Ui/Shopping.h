#pragma once

#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Tests/Source/RunningGame.h"

#include <cstdlib>

namespace Testing {

inline int Coins() {
    return SaveStore::LoadInt(EDATA::Jinbi, 0);
}

/// Opens the game for a player who has come far enough for every tab.
inline void OpenGameWithCoins(int coins) {
    SaveStore::SaveInt(EDATA::Level, 10);
    SaveStore::SaveInt(EDATA::Jinbi, coins);
    OpenGame();
}

/// Taps, and waits for what pops up and for the red dots.
template <class Element>
void TapAndWait(const Element& element) {
    Tap(element);
    RunFor(0.6f);
}

/// Plays `visit` in a process of its own, and leaves this one with the save file that it wrote.
inline void AfterEarlierRun(const std::function<void()>& visit) {
    const std::string file = ScratchFolder() + "/save.db";
    const auto run = [&] {
        SaveStore::Open(file);
        visit();
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    SaveStore::Open(file);
}

} // namespace Testing
