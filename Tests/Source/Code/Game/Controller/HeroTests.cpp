/*
 * Drives the hero through real presses and taps and checks shooting, reloading, aiming and
 * walking, above all where one of them interrupts another. TwoStands gives a level in which he has
 * somewhere to walk, and HasArrived tells when that walk is over. PressToAim leaves the finger
 * down, so a test has to call Release itself if it wants the press to end. Timing is tested by
 * letting game time run, at times with its scale at 0 for a pause.
 */
#include "Source/Code/Game/Controller/ControllerData/Skill.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Tests/Source/Arena.h"

using namespace Testing;

namespace {

const Vec3 kSecondStand{0, 0, 9};

/// Killing the first enemy makes the hero walk on.
ArenaPlan TwoStands(const std::string& gun = kPistol) {
    // The second group, far off at 60, keeps the level undecided after the first enemy falls.
    return {.gun = gun, .stands = {Vec3(0), kSecondStand}, .groups = {Walkers(1), Walkers(1, 60)}};
}

void PressToAim() {
    Press(PixelOf(Hub().gameInfo.tuozhuaiGo->Host()));
}

bool HasArrived() {
    // Both are needed: the hero has stopped, and input has been handed back to the player.
    return !Hero().IsOnTheMove() && InputManager::instance().m_IsCanHandleInput;
}

// Compares the rounds across the whole press and release, so it does not matter at which point the
// gun goes off.
bool FiresAShot() {
    const int before = Hero().ziDanCurrent;
    PressToAim();
    RunFor(0.5f);
    Release();
    return Hero().ziDanCurrent < before;
}

TEST(Hero, AReloadThatAWalkCutsShortStartsOverAtTheNextStand) {
    Arena arena(TwoStands());
    Hero().ziDanCurrent = 1;
    Tap(*Hub().gameInfo.reloadButton);
    ASSERT_TRUE(Hero().isReloadState);

    Hero().Move();
    EXPECT_FALSE(Hero().isReloadState);
    EXPECT_FALSE(IsShown(*Hub().gameInfo.reloadRoot));
    ASSERT_TRUE(RunUntil(HasArrived));
    // A reload that was cut short has added nothing. The full magazine below comes without a
    // second tap on the button.
    EXPECT_EQ(Hero().ziDanCurrent, 1);
    ASSERT_TRUE(RunUntil([] { return Hero().ziDanCurrent == Hero().ziDanMax; }, 4));
    EXPECT_TRUE(FiresAShot());
}

struct Interruption {
    const char* name;
    float pressSeconds;
    /// Negative while the finger is still down.
    float secondsSinceRelease;
};

class WalkDuringAPress : public testing::TestWithParam<Interruption> {};

TEST_P(WalkDuringAPress, EndsItWithoutAShotAndLeavesTheHeroPlayable) {
    Arena arena(TwoStands(kSniperRifle));
    const bool isHeld = GetParam().secondsSinceRelease < 0;
    PressToAim();
    RunFor(GetParam().pressSeconds);
    if (!isHeld) {
        Release();
        RunFor(GetParam().secondsSinceRelease);
    }
    // Read after the press, so a shot already fired is counted in; the comparison after the walk
    // catches only rounds lost to the walk itself.
    const int rounds = Hero().ziDanCurrent;

    Hero().Move();
    RunFor(1.5f);
    EXPECT_EQ(Hero().zhuangTai, "PlayerMoveState");
    // The zoom, the scope image, the drag area and the body's offset must be undone by the walk
    // even though the press never ended normally.
    EXPECT_EQ(CameraManager::instance().MainCamera()->fieldOfView, 60);
    EXPECT_EQ(Hub().gameInfo.jinZhunxingList.at(0)->color.a, 0);
    EXPECT_FALSE(Hub().gameInfo.tuozhuaiGo->takesHits);
    EXPECT_TRUE(Near(Hero().nac->Host().LocalPosition(), Vec3(0)));
    // Lifting the finger in the middle of the walk must not fire either, which the unchanged count
    // of rounds below proves.
    if (isHeld)
        Release();

    ASSERT_TRUE(RunUntil(HasArrived));
    EXPECT_TRUE(Near(Hero().Host().Position(), kSecondStand, 0.31f));
    EXPECT_EQ(Hero().ziDanCurrent, rounds);
    EXPECT_TRUE(FiresAShot());
}

INSTANTIATE_TEST_SUITE_P(Hero, WalkDuringAPress,
                         testing::Values(Interruption{"RaisingTheGun", 0.03f, -1}, Interruption{"Aimed", 0.6f, -1},
                                         Interruption{"AfterTheShot", 0.6f, 0.2f},
                                         Interruption{"LoweringTheGun", 0.6f, 0.55f}),
                         [](const auto& test) { return test.param.name; });

TEST(Hero, APauseIsNoArrivalButBeingStuckIs) {
    Arena arena(TwoStands());
    Hero().Move();
    RunFor(0.5f);
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    RunFor(0.5f);
    EXPECT_FALSE(HasArrived());

    const Vec3 stuckAt = Hero().Host().Position();
    // Putting him back before each frame robs him of all progress, so after 15 frames the walk
    // must give up and hand input back, short of the stand.
    for (int frame = 0; frame < 15; ++frame) {
        Hero().Host().SetPosition(stuckAt);
        RunFrames();
    }
    EXPECT_TRUE(HasArrived());
}

TEST(Hero, ADeadHeroStopsWalking) {
    Arena arena(TwoStands());
    Hero().Move();
    RunFor(0.5f);
    // SetHp takes the damage, not the new value, so passing his whole hp kills him.
    Hero().SetHp(Hero().hp, HitKind::kRanged);
    const Vec3 position = Hero().Host().Position();
    RunFor(3);
    EXPECT_TRUE(Near(Hero().Host().Position(), position));
    EXPECT_EQ(Hero().playAnimationClip, Hero().nac->die);
}

TEST(Hero, AutomaticFireKeepsItsPaceAndEndsTheDragWithTheLastRound) {
    Arena arena({.gun = kAssaultRifle, .groups = {{{EnemyKind::kWalker, {-30, 0, 30}}}}});
    Hero().ziDanCurrent = 11;
    PressToAim();
    ASSERT_TRUE(RunUntil([] { return Hero().ziDanCurrent == 10; }, 1));
    const float first = Time::Game();
    ASSERT_TRUE(RunUntil([] { return Hero().ziDanCurrent == 0; }));
    // Ten more rounds at 0.15 seconds make 1.5 seconds. Each may come up to a frame late, hence
    // ten frames of tolerance.
    EXPECT_NEAR(Time::Game() - first, 10 * 0.15f, 10 * kFrame + 0.001f);
    // The finger was never lifted; the empty magazine ended the drag.
    EXPECT_FALSE(Hub().isDragStart);
    EXPECT_TRUE(RunUntil([] { return Hero().isReloadState; }, 1));
}

TEST(Hero, AutomaticFireStopsWhenTheLevelIsDecided) {
    Arena arena({.gun = kAssaultRifle});
    PressToAim();
    ASSERT_TRUE(RunUntil([] { return Hero().isShootState; }, 1));
    KillEnemies();
    // The press is still held here, so only the end of the level can stop the rifle.
    const int rounds = Hero().ziDanCurrent;
    RunFor(6);
    EXPECT_EQ(Hero().ziDanCurrent, rounds);
    EXPECT_EQ(Hero().playAnimationClip, Hero().nac->CurrentPose().shootStand);
}

TEST(Hero, ASniperAimsInOneWayFromEveryPose) {
    Arena arena({.gun = kSniperRifle});
    Hero().SetPlayerAnimationInfo(CoverPose::kCrouchLeft);
    PlayerAnimation& clips = *Hero().nac;
    EXPECT_EQ(clips.currentPlayerAnimationInfo, &clips.dunXia_L);
    // The pose is the crouching one that was asked for, but its aiming clip is the same as that of
    // beiShen_R.
    EXPECT_EQ(clips.dunXia_L.shootStand, clips.beiShen_R.shootStand);
    EXPECT_EQ(clips.dunXia_L.shootStand_offsetEulerAngles.y, 15);

    PlayLevel(2);
    // Asks Hero() again, because clips belongs to the hero of the first level.
    EXPECT_NE(Hero().nac->dunXia_L.shootStand, Hero().nac->beiShen_R.shootStand) << "The template is untouched.";
}

TEST(Hero, TheScopeDoesNotFlashUpAsALevelBegins) {
    Arena arena({.gun = kSniperRifle});
    const Image& scope = *Hub().gameInfo.jinZhunxingList.at(0);
    SceneController::instance().LoadScene(2, false);
    // Expects the wait to run out: in a whole second there must be no moment when the scope is
    // both shown and visible.
    EXPECT_FALSE(RunUntil([&scope] { return IsShown(scope) && scope.color.a > 0; }, 1));
}

TEST(Hero, ASkillCoolsDownOnGameTime) {
    Arena arena({});
    Skill skill;
    skill.Init(Hero());
    EXPECT_TRUE(skill.UseSkill());
    Time::SetScale(0);
    RunFor(2);
    EXPECT_FALSE(skill.UseSkill());
    Time::SetScale(1);
    RunFor(0.9f);
    // Only game time counts: the 2 paused seconds add nothing, at 0.9 the skill is not ready, and
    // at 1.05 it is.
    EXPECT_FALSE(skill.GetSkillReady());
    RunFor(0.15f);
    EXPECT_TRUE(skill.GetSkillReady());
}

} // namespace
