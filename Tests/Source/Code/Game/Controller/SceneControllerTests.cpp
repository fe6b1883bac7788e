/*
 * Loads, replaces and tears down levels and checks that nothing of the old one lives on: no second
 * map, camera flight, bullet, effect or callback. It also covers which table row a level number
 * leads to, and what the player sees when a level cannot be built. Several tests start a load or
 * an effect and then change the level without running a frame, since the results that arrive late
 * are what they are after. AddArena has to supply the resources before OpenGame and the first
 * load.
 */
#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Scene.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Common/GameEffect.h"
#include "Source/Code/Game/Controller/ControllerData/ZhaYaoTongData.h"
#include "Source/Code/Game/Controller/ControllerData/zidanData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Tests/Source/Arena.h"

using namespace Testing;

namespace {

SceneController& Scenes() {
    return SceneController::instance();
}

template <class T>
std::size_t CountInScene() {
    // Searches from the root of the scene, so it also finds what hangs outside the current level.
    return Scene::Root().GetAllBelow<T>().size();
}

TEST(SceneController, NumbersPastTheEndOfATableLoop) {
    AddArena({});
    OpenGame();
    // Past 50 the numbers start over, but places 1 and 2 lead to rows 31 and 32. So 51 gives 31
    // and 102 gives 32, while 53 gives 3 and 100 gives 50.
    for (const auto& [level, row] : {std::pair{1, 1}, {50, 50}, {51, 31}, {52, 32}, {53, 3}, {100, 50}, {102, 32}})
        EXPECT_EQ(Scenes().GetXunHuanId(level), row) << level;
    // The same with 5 rows, except that a repeated place 5 leads to row 3: 10 gives 3, while 5
    // itself stays 5.
    for (const auto& [level, row] : {std::pair{5, 5}, {6, 1}, {9, 4}, {10, 3}, {11, 1}})
        EXPECT_EQ(Scenes().GetXunHuanRoguelikeId(level), row) << level;

    PlayLevel(51);
    EXPECT_EQ(Level().levelData.id, "31");
    // The player's own level number is kept; only the data comes from the looped row.
    EXPECT_EQ(GameData::instance().levelId, 51);
}

TEST(SceneController, ALaterLoadSupersedesOneUnderWayAndTheMapIsKept) {
    AddArena({});
    OpenGame();
    // The first is overtaken while its map loads, the second while its level does.
    Scenes().LoadScene(1, false);
    Scenes().LoadScene(2, false);
    ASSERT_TRUE(RunUntil([] { return bool(Scenes().sceneMapGo); }));
    // Makes sure that the second load is caught between its map and its level when PlayLevel
    // overtakes it.
    ASSERT_FALSE(SceneData::Current());
    const Ref<Node> map = Scenes().sceneMapGo;
    const int playerId = Scenes().jueseId;
    PlayLevel(3);

    EXPECT_EQ(Level().levelData.id, "3");
    EXPECT_EQ(CountInScene<SceneData>(), 1u);
    EXPECT_EQ(Scenes().sceneMapGo, map);
    // With the kept map hidden, a search by its name can only find a second copy.
    map->SetActive(false);
    EXPECT_FALSE(Scene::FindActive(map->name)) << "The first load's map was left behind.";
    EXPECT_GT(playerId, 0);
    // The same id as before shows that the hero in use was kept through the later load.
    EXPECT_EQ(Scenes().jueseId, playerId);
}

TEST(SceneController, ALevelWithoutARowLogsOneLineAndReturnsToTheStartScreen) {
    Arena arena({});
    for (const auto& [id, isRoguelike] : {std::pair{0, false}, {-9, false}, {6, true}}) {
        // A new capture for each load, so the count of one error is not added up over the three.
        const LogCapture log;
        Scenes().LoadScene(id, isRoguelike);
        RunFrames(5);
        EXPECT_EQ(log.errors.size(), 1u) << id;
        EXPECT_FALSE(SceneData::Current());
        EXPECT_TRUE(IsShown(*Hub().kaishiInfo));
    }
}

TEST(SceneController, ALevelThatCannotBeBuiltReturnsToTheStartScreenAndPlayTriesAgain) {
    AddArena({});
    OpenGame();
    const auto play = [] { Tap(*Hub().kaishiInfo->playBtn); };
    const auto expectRefusal = [&](std::string_view named) {
        const LogCapture log;
        play();
        RunFrames(5);
        EXPECT_EQ(log.Count(named), 1) << "One line names what is missing.";
        EXPECT_FALSE(SceneData::Current());
        EXPECT_TRUE(IsShown(*Hub().kaishiInfo));
        EXPECT_FALSE(IsShown(*Hub().loadingPanle));
        // Nothing was saved, so a refused level does not count as reached.
        EXPECT_EQ(SaveStore::LoadInt(EDATA::Level, 0), 0);
    };
    // A failed ASSERT leaves only this lambda, so the test itself would go on without GoHome.
    const auto expectPlayed = [&] {
        play();
        ASSERT_TRUE(RunUntil([] { return IsShown(*Hub().gameInfo.rootGo); }));
        Hub().GoHome();
    };

    // What has loaded once stays in the store, so each part is broken before its first load.
    const auto breakPart = [](std::string_view part) { AddResource(Concat(part, ".json"), "{"); };
    // The level is broken along with the floor, or it might load now and stay in the store, and
    // the second refusal could no longer be provoked. AddArena then puts both back.
    breakPart("Arena/level");
    breakPart("Arena/floor");
    expectRefusal("cannot be played: \"Arena/floor\" did not load");
    AddArena({});
    breakPart("Arena/level");
    expectRefusal("cannot be played: \"Arena/level\" did not load");
    AddArena({});
    expectPlayed();

    const std::string hero = SaveStore::LoadText(EDATA::renWu_Use_Id_Level);
    SaveStore::SaveText(EDATA::renWu_Use_Id_Level, "8_1");
    expectRefusal("the equipped hero \"8_1\" has no row");
    SaveStore::SaveText(EDATA::renWu_Use_Id_Level, hero);
    expectPlayed();
}

TEST(SceneController, TeardownStopsTheFinishCameraAndTheRecoil) {
    Arena arena({});
    Scenes().CameraZhendong();
    KillEnemies();
    RunFor(1.5f);
    const Node& rig = CameraManager::instance().cameraController->Host();
    const Node& camera = *CameraManager::instance().MainCameraTran();
    // Proves that the camera is displaced and time is slowed before the teardown; without this the
    // checks below could pass with nothing to stop.
    ASSERT_GT(camera.LocalPosition().y, 0.1f);
    ASSERT_LT(Time::Scale(), 1);

    Scenes().Clear();
    // Taken after Clear: the rig may stand wherever it was, but must not move on from there.
    const Vec3 position = rig.Position();
    EXPECT_EQ(Time::Scale(), 1);
    RunFor(0.5f);
    EXPECT_TRUE(Near(rig.Position(), position));
    EXPECT_TRUE(Near(camera.LocalPosition(), Vec3(0)));

    PlayLevel(2);
    EXPECT_LT(glm::distance(rig.Position(), Hero().Host().Position()), 6) << "The rig follows the hero again.";
}

TEST(SceneController, ARoundThatIsDueInTheFrameOfTheTeardownIsNotFired) {
    Arena arena({.gun = kAssaultRifle});
    Press(PixelOf(Hub().gameInfo.tuozhuaiGo->Host()));
    ASSERT_TRUE(RunUntil([] { return Hero().isShootState; }));
    // Every bullet that is spawned takes a number.
    const auto nextNumber = [] { return ceshi::ceshicccc->zidanId(); };
    // Asking takes a number too. Without a shot the next answer would be firing + 1, so a higher
    // one proves a bullet, and exactly tornDown + 1 at the end proves that none came.
    const int firing = nextNumber();
    RunFor(0.2f);
    const int tornDown = nextNumber();
    ASSERT_GT(tornDown, firing + 1) << "The rifle fires.";
    Scenes().Clear();
    RunFrames(1, 0.1f);
    EXPECT_EQ(nextNumber(), tornDown + 1) << "A bullet was spawned after the teardown.";
    EXPECT_EQ(Faults::Count(), 0);
}

TEST(SceneController, WhatArrivesAfterATeardownIsDiscarded) {
    Arena arena({.barrels = {{-10, 0, 10}}});
    // The bullet, the explosion and the effect are all asked for with no frame in between, so the
    // next level begins before they can have run their course.
    Fire(ActorKind::kHero, kUp, kUp + kForward);
    Level().Host().GetAllBelow<ZhaYaoTongData>().at(0)->BaoZha();
    Level().AddBozhaEffect(Vec3(0), 1);
    PlayLevel(2);
    EXPECT_EQ(CountInScene<zidanData>(), 0u);
    EXPECT_EQ(CountInScene<GameEffect>(), 0u);
}

TEST(SceneController, ALevelLeavesNoCallbacksBehind) {
    Arena arena({.groups = {Walkers(3), Walkers(3)}});
    Scenes().Clear();
    // Lets the work left over from the teardown finish before the baseline is taken.
    RunFrames(2);
    const int callbacks = Tick::PendingCount();
    PlayLevel(2);
    // Two groups of three walkers account for at least 6, which shows that the level did register
    // callbacks for Clear to remove.
    EXPECT_GE(Tick::PendingCount(), callbacks + 6);
    Scenes().Clear();
    EXPECT_EQ(Tick::PendingCount(), callbacks);
}

} // namespace
