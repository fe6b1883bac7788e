/*
 * Plays levels to a win or a death and checks what the results panel shows, saves and pays. Each
 * test opens the game, ends a level by killing the enemies or by emptying the hero's health, and
 * waits for the panel through ResultsOpen before it touches it. The payout is read after a button
 * is tapped and a little time has run. The ranking test then feeds the open panel ranks and points
 * of its own, and reads the rows back by their place on the screen.
 */
#include "Engine/Save/SaveStore.h"
#include "Engine/Ui/Ui.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Tests/Source/RunningGame.h"

#include <algorithm>

using namespace Testing;

namespace {

JieSuanPanel& Panel() {
    return *Hub().jiesuanInfo;
}

bool ResultsOpen() {
    return RunUntil([] { return IsShown(Panel()); });
}

/// The rows that are seen in the list's window, from the top.
std::vector<Ref<PaiHangModelRoot>> RowsInView() {
    auto rows = Panel().paiHangContent->GetAllBelow<PaiHangModelRoot>();
    // A row counts by a single pixel, so one that is cut by the window's edge is kept only if that
    // pixel lies inside the scroll view's box.
    std::erase_if(rows, [](const auto& row) {
        return !IsShown(*row->rootGo) || !Ui::ScreenBox(*Panel().ScrollView).Contains(PixelOf(row->Host()));
    });
    // A larger y is higher on the screen, so sorting by the negated y puts the top row first. The
    // ranking test needs this order for its index arithmetic.
    std::ranges::sort(rows, {}, [](const auto& row) { return -PixelOf(row->Host()).y; });
    return rows;
}

} // namespace

TEST(Results, AWinIsCountedAndPaidOnceHoweverOftenTheButtonsAreHit) {
    SaveStore::SaveInt(EDATA::killEnemiesCount, 100);
    OpenGame();
    PlayLevel(1);
    // Counted before the first kill, because the expected totals below are worked from the full
    // number of enemies.
    const int kills = int(SceneData::Current()->jiangShiList.size());
    KillEnemies(2, true);
    KillEnemies();
    ASSERT_TRUE(ResultsOpen());
    EXPECT_TRUE(IsShown(*Panel().VICTORY) && !IsShown(*Panel().FAIL));
    EXPECT_EQ(SaveStore::LoadInt(EDATA::killEnemiesCount, 0), 100 + kills);
    EXPECT_EQ(SaveStore::LoadInt(EDATA::headshotsEnemiesCount, 0), 2);
    // A win scores a point for each kill up to 15: 12 kills give 12 points, 20 give 15.
    EXPECT_EQ(SaveStore::LoadInt(EDATA::RankJiFen, 0), std::min(kills, 15));

    for (const Ref<Node>& button : {Panel().nextBtnGo, Panel().nextBtnGo, Panel().homeBtn})
        Tap(*button);
    RunFor(0.6f);
    // A kill pays 3 coins and each of the two headshots 4 more, so 10 kills would pay 30 + 8 = 38.
    // A second payout from the extra taps would show here.
    EXPECT_EQ(GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi), kills * 3 + 2 * 4);
    EXPECT_TRUE(IsShown(*Hub().kaishiInfo) && !IsShown(Panel()));
}

TEST(Results, ADeathWithAFingerDownStillPaysForTheKills) {
    OpenGame();
    PlayLevel(3);
    KillEnemies(1);
    // The finger stays down until the results are open, so the death comes in the middle of a
    // touch.
    Press(PixelOf(Hub().gameInfo.tuozhuaiGo->Host()));
    RunFor(0.45f);
    Hero().SetHp(Hero().hp, 0);
    ASSERT_TRUE(ResultsOpen());
    Release();
    EXPECT_TRUE(IsShown(*Panel().FAIL) && !IsShown(*Panel().VICTORY));

    Tap(*Panel().homeBtn);
    RunFor(0.6f);
    EXPECT_EQ(GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi), 3);
}

TEST(Results, ThePlayersRowClimbsInTheMiddleOfTheWindowButNeverAboveFirstPlace) {
    OpenGame();
    PlayLevel(1);
    Hero().SetHp(Hero().hp, 0);
    ASSERT_TRUE(ResultsOpen());
    RunFor(2);

    // A rank climbs by the points and at most one place more, and stops at 1. So 20000 with 15
    // points ends at 19985 or 19984, while rank 4 with 15 points ends at 1.
    const struct {
        int rank, points, worstRank, bestRank;
        std::size_t rowsInView;
    } cases[] = {{20000, 15, 19985, 19984, 5}, {20000, 0, 20000, 19999, 5}, {4, 15, 1, 1, 3}, {1, 15, 1, 1, 3}};
    for (const auto& [rank, points, worstRank, bestRank, rowsInView] : cases) {
        SCOPED_TRACE(Concat("rank ", rank, ", points ", points));
        SaveStore::SaveInt(EDATA::RankPaiMing, rank);
        SaveStore::SaveInt(EDATA::RankJiFen, 40);
        Panel().SetPaiHangInfo(points);
        // Two outcomes are allowed, so the rows below are compared with the rank that was really
        // saved.
        const int saved = SaveStore::LoadInt(EDATA::RankPaiMing, 0);
        EXPECT_TRUE(saved >= bestRank && saved <= worstRank) << saved;

        RunFor(2);
        const auto rows = RowsInView();
        ASSERT_EQ(rows.size(), rowsInView);
        // The player is third from the bottom: index 2 of 5 rows in the middle of the list, and
        // index 0 of 3 at first place, where nobody stands above. With rank 19985 saved, the five
        // rows read 19983 to 19987.
        const int mine = int(rows.size()) - 3;
        EXPECT_EQ(rows[mine]->nameText->text, "YOU");
        EXPECT_EQ(rows[mine]->xingText->text, ToText(40 + points));
        for (int i = 0; i < int(rows.size()); ++i)
            EXPECT_EQ(rows[i]->paiMingText->text, ToText(saved - mine + i));
    }
}
