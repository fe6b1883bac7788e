/*
 * Plays levels through to check how groups of enemies follow one another and how a level is won or
 * lost. Deaths drive both: each one may bring on the next group, depending on the linkage of the
 * plan, or decide the level. KillEnemies and Kill cause the deaths, and CountShown then tells how
 * many enemies are in play. New enemies come on after a short delay, so the tests let time run
 * between a death and the count.
 */
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Tests/Source/Arena.h"

#include <algorithm>

using namespace Testing;

namespace {

// Counts the living that are visible; enemies still waiting for their turn are hidden, and bodies
// are dead, so neither is included.
int CountShown() {
    return int(std::ranges::count_if(Level().jiangShiList,
                                     [](const auto& enemy) { return !enemy->isDie && IsShown(*enemy); }));
}

struct Ending {
    /// Who dies, in order: e(nemies), c(ivilians) and the h(ero). A capital dies without a judgement of its own.
    std::string deaths;
    bool isWon;
};

class Verdict : public testing::TestWithParam<Ending> {};

// Counts both events over the whole run, so a second or contrary verdict would show. In "ech" the
// win comes first, and the deaths of a civilian and the hero after it change nothing.
TEST_P(Verdict, IsGivenOnceAndTheFirstHolds) {
    Arena arena({.civilians = {{-3, 0, 9}, {-5, 0, 9}}});
    int victories = 0;
    int defeats = 0;
    EventCenter::AddListener(EGameEvent::Scene_Clearance, Action::Unowned([&] { ++victories; }));
    EventCenter::AddListener(EGameEvent::Scene_RoundEnd, Action::Unowned([&] { ++defeats; }));

    for (const char who : GetParam().deaths) {
        if (who == 'e')
            KillEnemies();
        else if (who == 'c')
            Kill(Civilian(Civilian().isDie ? 1 : 0));
        else if (who == 'C')
            Civilian().isDie = true;
        else
            Hero().SetHp(Hero().hp, HitKind::kMelee);
    }
    // Leaves time for a late second verdict to arrive before the counting.
    RunFor(6);

    const bool isWon = GetParam().isWon;
    EXPECT_EQ(victories, isWon ? 1 : 0);
    EXPECT_EQ(defeats, isWon ? 0 : 1);
    // Only a win moves the saved level on, from 1 to 2.
    EXPECT_EQ(SaveStore::LoadInt(EDATA::Level, 1), isWon ? 2 : 1);
    EXPECT_EQ(SaveStore::LoadInt(EDATA::killEnemiesCount, 0), Level().dieCount);
    EXPECT_EQ(Enemy().isStop, !isWon);
}

INSTANTIATE_TEST_SUITE_P(SceneData, Verdict,
                         testing::Values(Ending{"ech", true}, Ending{"cce", false}, Ending{"hce", false},
                                         Ending{"Ce", false}),
                         [](const auto& test) { return test.param.deaths; });

TEST(SceneData, TheFinishCameraFliesToTheLastKillInSlowMotionAndOutOfTheScope) {
    Arena arena({.gun = kSniperRifle, .groups = {{{EnemyKind::kWalker, {6, 0, 40}}}}});
    arena.Freeze();
    arena.Shoot(Playtest::Target::HeadOf(Enemy()));
    ASSERT_TRUE(Level().isTongguan);
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_FALSE(InputManager::instance().m_IsCanHandleInput);

    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 2));
    const Node& rig = CameraManager::instance().cameraController->Host();
    // The rig ends 4 behind a point that is 1 above the fallen enemy's position, looking at it.
    EXPECT_TRUE(Near(rig.Position() + rig.Forward() * 4.0f, Enemy().Host().Position() + kUp));
    // Heights 0 and 2 stand for the lower and upper end of the figure.
    for (const float height : {0.0f, 2.0f}) {
        const float y = CameraManager::instance().WorldToViewportPoint(Enemy().Host().Position() + kUp * height).y;
        EXPECT_TRUE(y > 0 && y < 1) << "The whole figure is in view.";
    }
    EXPECT_TRUE(IsShown(*Hub().gameInfo.rootGo)) << "The results wait for the flight.";
}

class Linkage : public testing::TestWithParam<int> {};

TEST_P(Linkage, BringsOnTheNextGroupWhenThatManyAreLeft) {
    const int left = GetParam();
    Arena arena({.linkage = ToText(left), .stands = {{0, 0, 0}, {2, 0, 6}}, .groups = {Walkers(3), Walkers(2, 40)}});
    // Leaves one more than the limit. With left = 1, one of three dies, two remain, and after a
    // second nobody new has come.
    KillEnemies(2 - left);
    RunFor(1);
    EXPECT_EQ(CountShown(), left + 1);

    KillEnemies(1);
    // The next kill reaches the limit. The new group comes between 0.4 and 0.6 seconds later: for
    // left = 1 the count goes from 1 to 3.
    RunFor(0.4f);
    EXPECT_EQ(CountShown(), left);
    RunFor(0.2f);
    EXPECT_EQ(CountShown(), left + 2);
    ASSERT_TRUE(RunUntil([] { return Hero().isIdleState; }));
    EXPECT_TRUE(Near(Hero().Host().Position(), {2, 0, 6}, 0.31f));
    // Index 4 is the second walker of the second group, after indices 0 to 2 of the first; it was
    // set down at 40.
    EXPECT_LT(Enemy(4).Host().Position().z, 40) << "The new group is on its way.";
}

INSTANTIATE_TEST_SUITE_P(SceneData, Linkage, testing::Values(0, 1));

TEST(SceneData, InTheThirdLinkageEachDeathBringsOnOneLivingEnemyAndTheHeroStays) {
    Arena arena({.linkage = "2", .stands = {{0, 0, 0}, {0, 0, 6}}, .groups = {Walkers(2), Walkers(5, 40)}});
    KillEnemies(1);
    EXPECT_EQ(CountShown(), 2);

    const Ref<BaseData> unseen = Level().delayJiangShiList.front();
    // Kills a waiting enemy before it has been seen. When its turn comes it must be passed over,
    // or a death would bring on nobody and the level could not be finished.
    unseen->BaoZhaDie(Vec3(0));
    while (!Level().IsDecided()) {
        const auto isInPlay = [](const auto& enemy) { return !enemy->isDie && IsShown(*enemy); };
        const auto next = std::ranges::find_if(Level().jiangShiList, isInPlay);
        ASSERT_NE(next, Level().jiangShiList.end()) << "Nobody is left to shoot, yet the level goes on.";
        Kill(**next);
        // Long enough for the replacement to come on before the next search.
        RunFor(0.6f);
    }
    EXPECT_FALSE(IsShown(*unseen));
    EXPECT_EQ(Hero().playerPosListId, 1);
}

TEST(SceneData, AdvancesInQuickSuccessionWakeEachTheirOwnGroup) {
    Arena arena({.linkage = "1", .groups = {Walkers(2), Walkers(1, 40), Walkers(1, 50)}});
    KillEnemies(2);
    // The first kill leaves one and calls the second group; the second kill calls the third while
    // the first call is still pending. One walker from each makes the two counted below.
    ASSERT_EQ(Level().JiangShiQuanId, 2);
    RunFor(2);
    EXPECT_EQ(CountShown(), 2);
}

TEST(SceneData, EmptyGroupsAreLeftBehindEvenWithNowhereToWalk) {
    // Nobody in an empty group can die to bring on the next, so it has to be skipped without a
    // kill. The plan names no stands to walk to.
    Arena arena({.groups = {Walkers(1), {}, {}, Walkers(1)}});
    KillEnemies(1);
    EXPECT_TRUE(RunUntil([] { return CountShown() == 1; }, 2));
}

TEST(SceneData, TheWaveShownAndSavedStopsAtTheLastAndAWinStartsTheNextLevelAfresh) {
    Arena arena({.linkage = "1", .waves = "2", .groups = {Walkers(2), Walkers(3, 40)}});
    // Four of five dead leaves one, which is the linkage limit, so the index moves to 2, past the
    // last of the two groups. The text and the saved wave must stop at 2.
    KillEnemies(4);
    ASSERT_EQ(Level().JiangShiQuanId, 2);
    EXPECT_EQ(Hub().gameInfo.diRenCountText->text, "2/2");
    EXPECT_EQ(SaveStore::LoadInt(EDATA::RoguelikeLevel_layer, 1), 2);

    KillEnemies();
    EXPECT_EQ(SaveStore::LoadInt(EDATA::RoguelikeLevel, 1), 2);
    // The win sets the wave back to 1 for roguelike level 2, and the ordinary level stays as it
    // was.
    EXPECT_EQ(SaveStore::LoadInt(EDATA::RoguelikeLevel_layer, 0), 1);
    EXPECT_EQ(SaveStore::LoadInt(EDATA::Level, 1), 1);
}

TEST(SceneData, AMarkerThatCannotMakeItsEnemyIsLoggedByNameAndSkipped) {
    const Vec3 at{0, 0, 20};
    // The crawler and the leaper have a path of one point, the jumper, thrower and gunman none,
    // which is too little for each of them.
    const Group unfit{{7, at},
                      {EnemyKind::kCrawler, at, {at}},
                      {EnemyKind::kJumper, at},
                      {EnemyKind::kThrower, at},
                      {EnemyKind::kLeaper, at, {at}},
                      {EnemyKind::kGunman, at}};
    Arena arena({.groups = {unfit, Walkers(1)}});
    for (const Marker& marker : unfit)
        EXPECT_EQ(arena.log.Count(Concat("\"kind", marker.aiType, '"')), 1) << marker.aiType;
    EXPECT_EQ(Level().jiangShiList.size(), 1u);
    // With its markers skipped the first group is empty, and the walker of the second has to come
    // on by itself.
    EXPECT_TRUE(RunUntil([] { return CountShown() == 1; }, 2));
}

TEST(SceneData, SummonsFightButDoNotCountTowardsTheWin) {
    Arena arena({});
    Level().SetZhaoHuanDiRen();
    // A copy, so the summons can still be looked at after a death shortens the level's own list.
    const auto summons = Level().zhaoHuanJiangShiList;
    ASSERT_TRUE(summons.size() >= 2 && summons.size() <= 4);
    RunFor(2.5f);
    for (const Ref<BaseData>& summon : summons)
        EXPECT_EQ(summon->aiType->jiangShiState, JiangShiState::move);

    Kill(*summons.front());
    EXPECT_EQ(Level().zhaoHuanJiangShiList.size(), summons.size() - 1);
    EXPECT_EQ(Level().dieCount, 0);
    KillEnemies();
    // At least one summon is still alive here, and the level is won all the same.
    EXPECT_TRUE(Level().isTongguan);
}

} // namespace
