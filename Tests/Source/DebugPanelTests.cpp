/*
 * Presses the debug panel's buttons by their labels and checks the level, the coins, and the
 * hero's poses, clips and steps out of cover. The flag that shows the panel must be set before the
 * game opens, or there are no labels to find. Tests of poses and steps play a level first, since
 * they need a hero. The slow motion test calls its object directly and watches the clock.
 */
#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerAnimation.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Tests/Source/RunningGame.h"

using namespace Testing;

namespace {

// The label must match to the last character, so the padding spaces of the reset button belong to
// it. The first match is tapped; without one the test fails but goes on.
void TapLabel(std::string_view label) {
    for (const Ref<Text>& text : Scene::Root().GetAllBelow<Text>())
        if (text->text == label)
            return Tap(*text);
    ADD_FAILURE() << "no button says " << label;
}

} // namespace

TEST(DebugPanel, MovesBetweenLevelsNeverBelowOneAndNeedsAHeroForClips) {
    ceshi::showsDebugPanel = true;
    OpenGame();
    // No level has been played yet, so there is no hero, and both buttons must do nothing.
    TapLabel("蹲下动作-左");
    TapLabel("站立-射击");

    // The steps build on each other: one back stays at 1, then one forward gives 2, ten forward
    // 12, ten back 2, and ten back again stops at 1 instead of -8.
    const std::pair<const char*, int> steps[] = {
        {"上一关", 1}, {"下一关", 2}, {"下10关", 12}, {"上10关", 2}, {"上10关", 1}};
    for (const auto& [label, level] : steps) {
        TapLabel(label);
        ASSERT_TRUE(RunUntil([] { return bool(SceneData::CurrentHero()); }));
        EXPECT_EQ(SaveStore::LoadInt("Level", 0), level);
        EXPECT_EQ(GameData::instance().levelId, level);
    }
    TapLabel("设置金币");
    EXPECT_EQ(GameData::instance().GetHuoBi("1"), 5000);
    TapLabel("重置            ");
    EXPECT_TRUE(IsShown(*Hub().kaishiInfo->playBtn));
}

TEST(DebugPanel, PosesTheHeroAndPlaysHisClips) {
    ceshi::showsDebugPanel = true;
    OpenGame();
    PlayLevel(1);
    const PlayerAnimation& clips = *Hero().nac;
    const std::pair<const char*, const PlayerAnimationInfo*> poses[] = {{"蹲下动作-中", &clips.dunXia_C},
                                                                        {"蹲下动作-右", &clips.dunXia_R},
                                                                        {"蹲下动作-左", &clips.dunXia_L},
                                                                        {"站立动作-右", &clips.beiShen_R},
                                                                        {"站立动作-左", &clips.beiShen_L}};
    for (const auto& [label, pose] : poses) {
        TapLabel(label);
        // Compares addresses, so the current pose must be this very member and not another with
        // the same contents.
        EXPECT_EQ(&clips.CurrentPose(), pose) << label;
    }

    // Taken after the loop, so the clips below are those of the last pose tapped, beiShen_L.
    const PlayerAnimationInfo& pose = clips.CurrentPose();
    const std::pair<const char*, Ref<Clip>> plays[] = {
        {"基础站立", clips.stand}, {"基础移动", clips.move},        {"基础移动-靠背", pose.move_stand},
        {"站立", pose.stand},      {"站立-射击", pose.stand_shoot}, {"射击-站立", pose.shoot_stand},
        {"换弹", pose.reload}};
    for (const auto& [label, clip] : plays) {
        TapLabel(label);
        // An animator keeps one playback for each clip.
        const Ref<Playback> playing = clips.nac->Current();
        // Playing a clip that is already current gives back the same playback, so equality tells
        // that the button started this clip. The current playback has to be read first, because
        // Play would itself switch to the clip.
        EXPECT_TRUE(clip && playing == Hero().nac->Play(clip)) << label;
    }
}

TEST(DebugPanel, StepsTheHeroOutOfCoverAndBack) {
    ceshi::showsDebugPanel = true;
    OpenGame();
    PlayLevel(1);
    PlayerAnimation& clips = *Hero().nac;
    const Node& model = clips.Host();
    PlayerAnimationInfo& pose = *clips.currentPlayerAnimationInfo;
    const float outX = pose.shootStand_offsetPos.x;
    // With an offset of 0, a step out could not be told from standing still.
    ASSERT_NE(outX, 0);

    // The hero's own poses give no fractions, so each step is made at once.
    TapLabel("站立-射击");
    EXPECT_FLOAT_EQ(model.LocalPosition().x, outX);
    TapLabel("射击-站立");
    EXPECT_FLOAT_EQ(model.LocalPosition().x, 0);

    // Both are shares of the clip's length: the hero waits for the first half and moves during the
    // second. At 0.45 he is still waiting, and at 0.45 + 0.6 = 1.05 he has arrived.
    pose.shootStand_delay__start = 0.5f;
    pose.shootStand_time_start = 0.5f;
    TapLabel("站立-射击");
    const float clipSeconds = clips.nac->Current()->Duration();
    RunFor(clipSeconds * 0.45f);
    EXPECT_FLOAT_EQ(model.LocalPosition().x, 0) << "Still waiting.";
    RunFor(clipSeconds * 0.6f);
    EXPECT_FLOAT_EQ(model.LocalPosition().x, outX);
}

TEST(DebugPanel, SlowMotionDipsAndRecovers) {
    OpenGame();
    ceshi::ceshicccc->PlaySlowMotion();
    // The step shrinks along with the scale: 0.02 * 0.25 = 0.005. Both must come back to their
    // usual values, or the game would stay slow or step unevenly.
    EXPECT_TRUE(RunUntil([] { return Time::Scale() < 0.25f && Time::Step() < 0.005f; }));
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1 && Time::Step() == 0.02f; }));
}
