/*
 * Covers the perk choice that interrupts a wave level, and the screen from which such levels are
 * started. Kills fill an energy meter; a full meter opens a panel that stops time until a card is
 * picked, and further full meters wait their turn. The death tests place the end of the level
 * before, during and after a choice, since time must run again in each case. The final tests open
 * the waves screen from saved progress and play from there.
 */
#include "Engine/Save/SaveStore.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Tests/Source/Arena.h"
#include "Tests/Source/RunningGame.h"

#include <algorithm>
#include <limits>

using namespace Testing;

namespace {

class PerkChoice : public testing::Test {
protected:
    void SetUp() override {
        OpenGame();
        PlayLevel(1, true);
    }

    static RoguelikeXuanZePanel& Panel() { return *Hub().roguelikeXuanZePanel; }

    // The panel opens with a delay, so this lets time pass before looking. A false result
    // therefore means that nothing opened within 0.6 seconds.
    static bool Opens() {
        RunFor(0.6f);
        return IsShown(Panel());
    }

    static void Pick() {
        Tap(*Panel().info1);
        RunFor(0.55f);
    }

    // Counts the visible stars of a card, which stand for the levels of the perk taken so far.
    static int Stars(const RoguelikeXuanZeInfoPanel& card) {
        return int(std::ranges::count_if(card.xingGoList, [](Ref<Node> star) { return IsShown(*star); }));
    }
};

} // namespace

TEST_F(PerkChoice, TheMeterOffersOnePerkForEachLevelAndBanksTheRest) {
    const MainUiGameInfo& hud = Hub().gameInfo;
    // The first meter needs ten kills, so nine leave it at 0.9 with no choice offered.
    KillEnemies(9);
    EXPECT_FALSE(Opens());
    EXPECT_EQ(hud.energyText->text, "Lv.1");
    EXPECT_FLOAT_EQ(hud.energyImage->fill, 0.9f);

    // These fill the meter twice before the first choice can open; exploding zombies take a few more with them.
    KillEnemies(21);
    for (int choice = 0; choice < 2; ++choice) {
        ASSERT_TRUE(Opens()) << choice;
        EXPECT_EQ(Time::Scale(), 0);
        Pick();
    }
    EXPECT_FALSE(Opens());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(hud.energyText->text, "Lv.3");
    // The meters take 10, 15 and then 20 kills. With 30 dead, 5 are left over after two levels and
    // the third shows 5 / 20 = 0.25. The real number of deaths is used because explosions add to
    // it.
    EXPECT_FLOAT_EQ(hud.energyImage->fill, float(SceneData::Current()->dieCount - 10 - 15) / 20);
}

TEST_F(PerkChoice, OnlyTheFirstPickCountsAndAMissingPerkIsACardFewer) {
    auto& taken = SceneData::Current()->roguelikeDic;
    // The perk counts as taken once before the offer, so its card shows one star and the effect of
    // the second level.
    taken["5"] = 1;
    Hub().ShowRoguelkieXuanZe("5", "1", "");
    ASSERT_TRUE(Opens());
    EXPECT_EQ(Panel().info1->desText->text, "Damage +40%");
    EXPECT_EQ(Stars(*Panel().info1), 1);
    EXPECT_FALSE(IsShown(*Panel().info3));

    Tap(*Panel().info1);
    // Tapped with no time in between, while the panel may still be up. It must add nothing, so
    // perk 5 at level 2 stays the sole entry.
    Tap(*Panel().info2);
    EXPECT_EQ(Stars(*Panel().info1), 2);
    EXPECT_EQ(taken, (std::map<std::string, int>{{"5", 2}}));
    EXPECT_FLOAT_EQ(SceneData::Current()->roguelikeId_5_value, 0.4f);
    EXPECT_FALSE(Opens());
    EXPECT_EQ(Hub().RootGo->Children().back()->Get<Text>()->text, "Damage +40%");
}

TEST_F(PerkChoice, NoneIsOfferedOnceTheLevelIsDecided) {
    KillEnemies(10);
    // The hero dies after the meter has filled but before the panel's delay is over, so the
    // pending offer has to be dropped.
    Hero().SetHp(Hero().hp, 0);
    EXPECT_FALSE(Opens());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PerkChoice, ADeathDuringTheChoiceDoesNotFreezeTheResults) {
    KillEnemies(10);
    ASSERT_TRUE(Opens());
    // Time stands still during the choice. If the death did not close the panel and restore the
    // time scale, the results would never come up.
    Hero().SetHp(Hero().hp, 0);
    ASSERT_TRUE(RunUntil([] { return IsShown(*Hub().jiesuanInfo->FAIL); }));
    EXPECT_FALSE(IsShown(Panel()));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Hub().jiesuanInfo->jinbiAddText->text, "+15") << "Half of a normal level's pay.";
}

TEST_F(PerkChoice, APickAfterTheLevelIsDecidedOnlyClosesTheChoice) {
    KillEnemies(10);
    ASSERT_TRUE(Opens());
    // Taken with the panel open and before the death, as the baseline that shows no tip was added
    // later.
    const std::size_t overlays = Hub().RootGo->ChildCount();
    Hero().SetHp(Hero().hp, 0);
    Tap(*Panel().info1);
    EXPECT_FALSE(IsShown(Panel()));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(SceneData::Current()->roguelikeDic.empty()) << "No perk was taken.";

    ASSERT_TRUE(RunUntil([] { return IsShown(*Hub().jiesuanInfo->FAIL); }));
    RunFor(0.5f);
    EXPECT_EQ(Hub().RootGo->ChildCount(), overlays) << "No tip lies over the results.";
}

TEST(WavesScreen, ShowsTheSavedProgressAndStartsTheLoopedRow) {
    // The waves tab opens from level 5, so a lower value would have the tap refused.
    SaveStore::SaveInt(EDATA::Level, 5);
    SaveStore::SaveInt(EDATA::RoguelikeLevel, 7);
    SaveStore::SaveInt(EDATA::RoguelikeLevel_layer, 4);
    OpenGame();
    Tap(*Hub().roguelikeInfo);
    EXPECT_EQ(Hub().roguelikePanel->levelText->text, "LEVEL 7");
    EXPECT_EQ(Hub().roguelikePanel->jinDuText->text, "4/10");

    Tap(*Hub().roguelikePanel->playBtn);
    ASSERT_TRUE(RunUntil([] { return IsShown(*Hub().gameInfo.energyRoot); }));
    // Level 7 plays the row with id 2: the table is looped while the screen keeps the real number.
    EXPECT_EQ(SceneData::Current()->levelData.id, "2");
    // The saved 4 is progress to display and no starting point; play begins at the first of ten
    // waves.
    EXPECT_EQ(Hub().gameInfo.diRenCountText->text, "1/10");
}

TEST(WavesScreen, ASavedWaveLevelOrBestWaveBelowOneIsOne) {
    AddArena({.waves = "10"});
    SaveStore::SaveInt(EDATA::Level, 5);
    OpenGame();
    // Each value is saved for both the level and the wave. The win then has to store 2, which
    // shows that the raised level was used for counting on and not just for display.
    for (const int saved : {0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(saved);
        SaveStore::SaveInt(EDATA::RoguelikeLevel, saved);
        SaveStore::SaveInt(EDATA::RoguelikeLevel_layer, saved);
        Hub().GoHome();
        Tap(*Hub().roguelikeInfo);
        EXPECT_EQ(Hub().roguelikePanel->levelText->text, "LEVEL 1");
        EXPECT_EQ(Hub().roguelikePanel->jinDuText->text, "1/10");

        Tap(*Hub().roguelikePanel->playBtn);
        ASSERT_TRUE(RunUntil([] { return IsShown(*Hub().gameInfo.energyRoot); }));
        EXPECT_EQ(SceneData::Current()->levelData.id, "1");
        KillEnemies();
        EXPECT_TRUE(RunUntil([] { return SaveStore::LoadInt(EDATA::RoguelikeLevel, 0) == 2; }))
            << "A win counts on from level 1.";
    }
}
