/*
 * Walks through the menus as a player would: tabs, level strip, play button, loading screen, coin
 * counter and network box. Progress is written to SaveStore and the game is opened or sent home so
 * that the screens pick it up, then the visible state is read from the hub. Most of the tests run
 * on the real tables and depend on their contents, such as fifty levels with a boss in the last.
 * Tips are found as the newest child of the root, because they are added on top.
 */
#include "Engine/Render/Light.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Ui.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/KaiShiLevelRoot.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Tests/Source/RunningGame.h"

#include <limits>

using namespace Testing;

namespace {

KaiShiLevelRoot& Tile(int index) {
    return *Hub().kaishiInfo->ScrollViewContent->Child(index)->Get<KaiShiLevelRoot>();
}

// Takes shares of the screen with down measured from the top, and flips it because screen points
// count upwards from the bottom.
Ref<Node> HitAt(float across, float down) {
    return Ui::HitTest({across * float(Screen::Width()), (1 - down) * float(Screen::Height())});
}

} // namespace

TEST(MainUi, EachTabOpensFromItsLevelAndRefusesWithATipBefore) {
    OpenGame();
    const struct {
        MenuInfo& tab;
        Component& screen;
        int level;
    } gates[] = {{*Hub().wuQiMenuInfo, *Hub().wuQiPanel, 3},
                 {*Hub().roguelikeInfo, *Hub().roguelikePanel, 5},
                 {*Hub().jueSeMenuInfo, *Hub().renWuPanel, 10}};
    // Each tab is tried one level short and then at its exact level, which pins the boundary:
    // level 2 is refused by the first tab and level 3 opens it.
    for (const auto& [tab, screen, level] : gates) {
        SCOPED_TRACE(level);
        SaveStore::SaveInt(EDATA::Level, level - 1);
        Tap(tab);
        const Ref<Node> tip = Hub().RootGo->Children().back();
        EXPECT_EQ(tip->Get<Text>()->text, Concat("Unlocked, Pass Level ", level));
        EXPECT_TRUE(IsShown(*Hub().kaishiInfo) && IsShown(*Hub().shouYeMenuInfo->icon1));
        EXPECT_FALSE(IsShown(screen) || IsShown(*tab.icon1));

        SaveStore::SaveInt(EDATA::Level, level);
        Tap(tab);
        EXPECT_TRUE(IsShown(screen) && IsShown(*tab.icon1));
        EXPECT_FALSE(IsShown(*Hub().kaishiInfo) || IsShown(*Hub().shouYeMenuInfo->icon1));

        // The next round expects to be refused on the home screen, so it has to be restored here.
        // The wait outlasts the tip.
        Tap(*Hub().shouYeMenuInfo);
        RunFor(1.1f);
        EXPECT_FALSE(tip);
    }
}

TEST(MainUi, TheStripCountsDownToTheSavedLevelAndLoopsPastTheTable) {
    const int rows = 50;
    SaveStore::SaveInt(EDATA::Level, rows - 1);
    OpenGame();
    ASSERT_EQ(JsonManager::instance().GetJsonAllList<LevelJsonData>().size(), rows);

    // With level 49 saved the tiles read 53, 52, 51, 50 and 49. The last one is the current level
    // and has the highlighted background.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Tile(i).text->text, ToText(rows + 3 - i));
        EXPECT_EQ(IsShown(*Tile(i).diBg_lv), i == 4);
        EXPECT_EQ(IsShown(*Tile(i).diBg_hui), i != 4);
    }
    EXPECT_EQ(Tile(3).icon->ShownSprite(), Tile(3).bossSp);
    EXPECT_EQ(Tile(0).icon->ShownSprite(), Tile(0).juJiQiangSp) << "Level 53 is row 3, a sniper level.";
}

TEST(MainUi, ASavedLevelBelowOneIsLevelOne) {
    OpenGame();
    // The smallest int is included because even subtracting 1 from it overflows, so the value must
    // be raised to 1 before any arithmetic.
    for (const int saved : {0, -5, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(saved);
        SaveStore::SaveInt(EDATA::Level, saved);
        Hub().GoHome();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Tile(i).text->text, ToText(5 - i));

        Tap(*Hub().kaishiInfo->playBtn);
        ASSERT_TRUE(RunUntil([] { return IsShown(*Hub().gameInfo.rootGo); }));
        EXPECT_EQ(Hub().gameInfo.levelText->text, "Level 1");
    }
    KillEnemies();
    EXPECT_TRUE(RunUntil([] { return SaveStore::LoadInt(EDATA::Level, 0) == 2; })) << "A win counts on from level 1.";
}

TEST(MainUi, PlayLeadsThroughTheLoadingScreenIntoTheSavedLevel) {
    SaveStore::SaveInt(EDATA::Level, 2);
    OpenGame();
    Tap(*Hub().kaishiInfo->playBtn);
    EXPECT_TRUE(IsShown(*Hub().loadingPanle));
    EXPECT_FALSE(IsShown(*Hub().menuRoot));

    ASSERT_TRUE(RunUntil([] { return IsShown(*Hub().gameInfo.rootGo); }));
    EXPECT_EQ(Hub().gameInfo.levelText->text, "Level 2");
    EXPECT_FALSE(IsShown(*Hub().loadingPanle) || IsShown(*Hub().jinBiRoot));
    // Both hints stay hidden on level 2.
    EXPECT_FALSE(IsShown(*Hub().gameInfo.yindao1) || IsShown(*Hub().gameInfo.yindao2));
}

TEST(MainUi, TheStartScreenHasAViewOfItsOwnAndGivesItBackToTheLevel) {
    OpenGame();
    const Ref<Camera> own = Camera::Main();
    PlayLevel(1);
    EXPECT_EQ(Camera::Main(), CameraManager::instance().MainCamera());
    EXPECT_EQ(Light::Sun(), ceshi::ceshicccc->lightGo);

    Hub().GoHome();
    EXPECT_EQ(Camera::Main(), own);
    // The hero is further from the start screen's camera than its far plane, so the level can't
    // show up behind the menu.
    EXPECT_GT(glm::distance(own->Host().Position(), Hero().Host().Position()), own->farPlane);
}

TEST(MainUi, TheLoadingBarWaitsShortOfItsEndUntilItIsClosed) {
    OpenGame();
    const LoadingPanle& loading = *Hub().loadingPanle;
    Hub().ShowLoading();
    EXPECT_LE(loading.slider->value, 0.3f);
    RunFor(6);
    // However long loading takes, the bar holds at 90%. It reaches 100% when the screen is closed,
    // here by going home.
    EXPECT_EQ(loading.sliderText->text, "90%");
    Hub().GoHome();
    EXPECT_EQ(loading.sliderText->text, "100%");
}

TEST(MainUi, PlayAndTheDragAreaLieUnderTheThumbOnEveryShapeOfScreen) {
    OpenGame();
    const auto expectHit = [](float down, const Component& element) {
        for (const int height : {720, 960, 1260}) {
            Screen::SetSize(540, height);
            // Frames have to run after the size change so that the layout can follow before the
            // hit test.
            RunFrames();
            EXPECT_EQ(HitAt(0.5f, down), element.Host()) << height;
            // The middle of the screen must be free of UI, or touches there would not reach the
            // world.
            EXPECT_FALSE(HitAt(0.5f, 0.5f)) << height;
        }
    };
    expectHit(0.76f, *Hub().kaishiInfo->playBtn);
    PlayLevel(1);
    expectHit(0.84f, *Hub().gameInfo.tuozhuaiGo);
}

TEST(MainUi, CoinsArePaidAtOnceAndEveryFifthFliesToTheCounter) {
    OpenGame();
    const int atRest = Hub().feiJinBiRoot->ChildCount();
    Hub().AddJinBi(4);
    Hub().AddJinBi(12);
    EXPECT_EQ(GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi), 16);
    // Icons are counted for each payment on its own: 4 coins give none and 12 give two. Counting
    // the total of 16 would have given three.
    EXPECT_EQ(Hub().feiJinBiRoot->ChildCount(), atRest + 2);
    // The balance is already 16 here; the counter waits for the flying coins, so the two differ
    // for a moment.
    EXPECT_EQ(Hub().jinbiText->text, "0");
    RunFor(1.2f);
    EXPECT_EQ(Hub().jinbiText->text, "16");
    EXPECT_EQ(Hub().feiJinBiRoot->ChildCount(), atRest);

    constexpr int kMost = std::numeric_limits<int>::max();
    GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, kMost - 1);
    Hub().AddJinBi(4);
    // Adding 4 to a balance one below the maximum must stop at the maximum and not wrap to a
    // negative number.
    EXPECT_EQ(GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi), kMost);
}

TEST(MainUi, TheNetworkCheckOutlivesTheClosedBoxAndReportsOnce) {
    OpenGame();
    const int atRest = Hub().RootGo->ChildCount();
    Hub().ShowNoNetworkInfo();
    Hub().ShowNoNetworkInfo();
    RunFor(0.4f);
    Tap(*Hub().noNetworkInfo.CloseBtn);
    EXPECT_FALSE(IsShown(*Hub().noNetworkInfo.rootGo));
    RunFor(0.8f);
    // The box was requested twice and closed before the check finished, yet exactly one tip is
    // added.
    ASSERT_EQ(Hub().RootGo->ChildCount(), atRest + 1);
    EXPECT_EQ(Hub().RootGo->Children().back()->Get<Text>()->text, "network connection successful.");
}
