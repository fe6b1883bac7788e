#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerAnimation.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Tests/Source/RunningGame.h"

using namespace Testing;

namespace {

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
    TapLabel("蹲下动作-左");
    TapLabel("站立-射击");

    const std::pair<const char*, int> steps[] = {
        {"上一关", 1}, {"下一关", 2}, {"下10关", 12}, {"上10关", 2}, {"上10关", 1}};
    for (const auto& [label, level] : steps) {
        TapLabel(label);
        ASSERT_TRUE(RunUntil([] { return bool(SceneData::CurrentHero()); }));
        EXPECT_EQ(SaveStore::LoadInt("Level", 0), level);
        EXPECT_EQ(GameData::instance().levelId, level);
    }
    TapLabel("蹲下动作-左");
    EXPECT_EQ(&Hero().nac->CurrentPose(), &Hero().nac->dunXia_L);
    TapLabel("设置金币");
    EXPECT_EQ(GameData::instance().GetHuoBi("1"), 5000);
}

TEST(DebugPanel, SlowMotionDipsAndRecovers) {
    OpenGame();
    ceshi::ceshicccc->PlaySlowMotion();
    EXPECT_TRUE(RunUntil([] { return Time::Scale() < 0.25f && Time::Step() < 0.005f; }));
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1 && Time::Step() == 0.02f; }));
}
