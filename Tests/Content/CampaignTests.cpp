/*
 * Plays level 51 to check that the campaign goes on after its fiftieth level, borrowing the scene
 * of level 31, and that a win saves level 52.
 */
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Tests/Playtest/Menus.h"
#include "Tests/Playtest/Player.h"
#include "Tests/Playtest/Shopper.h"
#include "Tests/Source/RunningGame.h"

namespace Playtest {
namespace {

/// About what the fifty levels and their achievements pay.
constexpr int kCampaignEarnings = 11000;

TEST(Campaign, GoesOnPastItsLastLevelWithTheThirtyFirst) {
    Menus::SkipTo(51, false);
    // The coins are saved before the run is created and spent before the level is entered, so the
    // fight is fought with what they buy.
    SaveStore::SaveInt(EDATA::Jinbi, kCampaignEarnings);
    GameRun run;
    Shopper(run).Spend();
    Menus menus(run);
    menus.EnterLevel(false);
    EXPECT_EQ(SceneData::Current()->levelData.sceneDataPath,
              JsonManager::instance().GetJson<LevelJsonData>(31)->sceneDataPath);

    EXPECT_TRUE(Player(run, 1).Play().isWon);
    menus.LeaveResults();
    EXPECT_EQ(SaveStore::LoadInt(EDATA::Level, 1), 52);
}

} // namespace
} // namespace Playtest
