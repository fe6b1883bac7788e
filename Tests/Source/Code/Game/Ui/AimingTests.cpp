/*
 * Plays real levels through the HUD's drag area and checks how pressing, holding and releasing it
 * drive the gun. A press raises the gun, after which a single-shot gun fires on release and an
 * automatic one while held. Shots are measured as the rounds missing from the magazine, so a
 * reload brings the count back to zero. The last tests cover the fade of the drag area and the
 * button that leaves a level.
 */
#include "Engine/Save/SaveStore.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Tests/Source/RunningGame.h"

using namespace Testing;

namespace {

constexpr int kPistolLevel = 1;
constexpr int kRifleLevel = 2;
constexpr int kSniperLevel = 3;

Image& DragArea() {
    return *Hub().gameInfo.tuozhuaiGo;
}

int ShotsFired() {
    return Hero().ziDanMax - Hero().ziDanCurrent;
}

// A failed ASSERT ends this helper and not the calling test, so the caller would go on with the
// gun still down.
void PressAndAim() {
    Press(PixelOf(DragArea().Host()));
    ASSERT_TRUE(RunUntil([] { return Hero().isShootState; }, 1));
}

// Being idle is not enough: the drag area must also be opaque and accept touches again, or the
// next press would be lost.
bool ComesToRest() {
    return RunUntil([] { return Hero().isIdleState && DragArea().takesHits && DragArea().color.a == 1; }, 2);
}

} // namespace

TEST(HudAiming, ASingleShotFiresOnReleaseAndAQuickPressKeepsTheGunUp) {
    OpenGame();
    PlayLevel(kPistolLevel);
    PressAndAim();
    RunFor(0.3f);
    EXPECT_EQ(ShotsFired(), 0);
    Release();
    EXPECT_EQ(Hub().gameInfo.ziDanCountText->text, Concat(Hero().ziDanMax - 1, "/", Hero().ziDanMax));

    // The second press comes before the gun has been lowered. It must keep the shoot state, and
    // its release fires the second shot.
    RunFor(0.4f);
    Press(PixelOf(DragArea().Host()));
    RunFor(0.4f);
    EXPECT_TRUE(Hero().isShootState);
    Release();
    EXPECT_EQ(ShotsFired(), 2);
    EXPECT_TRUE(ComesToRest());
}

TEST(HudAiming, AnAutomaticGunFiresWhileHeldAndTheButtonReloadsIt) {
    OpenGame();
    PlayLevel(kRifleLevel);
    PressAndAim();
    RunFor(0.4f);
    Release();
    const int fired = ShotsFired();
    EXPECT_GE(fired, 3);
    ASSERT_TRUE(ComesToRest());
    // The count is compared again once the gun is down, which catches a shot fired after the
    // release.
    EXPECT_EQ(ShotsFired(), fired);

    Tap(*Hub().gameInfo.reloadButton);
    EXPECT_TRUE(IsShown(*Hub().gameInfo.reloadRoot));
    Tap(DragArea());
    EXPECT_TRUE(Hero().isReloadState) << "A press does not interrupt a reload.";
    EXPECT_TRUE(RunUntil([] { return ShotsFired() == 0; }, 4));
}

TEST(HudAiming, ADragTurnsAScopedGunAQuarterAsFarAndOnlyTheFirstLevelTeachesIt) {
    OpenGame();
    const auto turnOfADrag = [](int level) {
        PlayLevel(level);
        EXPECT_EQ(IsShown(*Hub().gameInfo.yindao2), level == kPistolLevel);
        PressAndAim();
        RunFor(0.2f);
        const Node& rig = CameraManager::instance().cameraController->Host();
        const float before = rig.Angles().y;
        MoveFinger({40, 0});
        RunFor(0.2f);
        const float turn = AngleDelta(before, rig.Angles().y);
        Release();
        return turn;
    };
    // The scoped level runs first because the drag on the first level sets yindao2 for good, and
    // the flag must still be unset after a drag elsewhere.
    const float scoped = turnOfADrag(kSniperLevel);
    EXPECT_FALSE(SaveStore::LoadFlag(EDATA::yindao2, false));
    // Without this check, two drags that turn nothing would satisfy the comparison by four below.
    EXPECT_GT(scoped, 0);
    EXPECT_NEAR(turnOfADrag(kPistolLevel), 4 * scoped, 0.01f);
    EXPECT_TRUE(SaveStore::LoadFlag(EDATA::yindao2, false));
    EXPECT_FALSE(IsShown(*Hub().gameInfo.yindao2));
}

TEST(HudAiming, ResettingTheDragAreaOutlastsARunningFade) {
    OpenGame();
    PlayLevel(kPistolLevel);
    const std::function<void()> resets[] = {[] { Hub().SetTuozhuaiGoShow(true); }, [] { Hub().ShowGame(); }};
    for (const auto& reset : resets) {
        Press(PixelOf(DragArea().Host()));
        // The reset falls into the fade begun by the press. The 0.3 seconds after it give a fade
        // that was not stopped time to spoil the colour again.
        reset();
        RunFor(0.3f);
        EXPECT_TRUE(DragArea().takesHits);
        EXPECT_EQ(DragArea().color.a, 1);
        Release();
        RunFor(1.5f);
    }
}

TEST(HudAiming, RefreshLeavesARunningLevelButNotADecidedOne) {
    OpenGame();
    PlayLevel(kPistolLevel);
    // Enough money for an upgrade, so that the dot has a reason to appear on the home screen.
    GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, 100000);
    Tap(*Hub().gameInfo.shuaxinBtn);
    EXPECT_FALSE(SceneData::Current());
    RunFor(0.6f);
    EXPECT_TRUE(IsShown(*Hub().kaishiInfo->ShengJiHongDian)) << "The teardown must not drop the dots' refresh.";

    PlayLevel(kPistolLevel);
    // With the enemies dead the level is decided, so the same button must not leave it and the
    // results still have to come.
    KillEnemies();
    Tap(*Hub().gameInfo.shuaxinBtn);
    EXPECT_TRUE(RunUntil([] { return IsShown(*Hub().jiesuanInfo); }));
}
