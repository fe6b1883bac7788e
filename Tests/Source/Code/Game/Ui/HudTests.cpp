/*
 * Checks the widgets shown during a level: the health bar, hit overlays, kill counter, skull,
 * headshot banner, reload ring and the markers tied to actors. Each test opens the game, starts
 * level 1 and triggers the widget by a direct call, an event or a kill. Animated widgets are
 * sampled at set times, once while they should be visible and again when they should have gone, so
 * changing a duration means changing these waits.
 */
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Ui/EnemyHpModelData.h"
#include "Source/Code/Game/Ui/LeiDaModelData.h"
#include "Source/Code/Game/Ui/TiShiPosModel.h"
#include "Tests/Source/RunningGame.h"

using namespace Testing;

TEST(Hud, HealthIsTruncatedAndEachKindOfHitFlashesItsOwnOverlay) {
    OpenGame();
    PlayLevel(1);
    const MainUiGameInfo& hud = Hub().gameInfo;
    // Being active does not make an overlay visible, since its alpha may have faded to zero.
    const auto isSeen = [](Ref<Image> overlay) { return IsShown(*overlay) && overlay->color.a > 0; };
    const struct {
        int hp, maxHp, kind;
        float fill;
        const char* text;
    } cases[] = {{50, 200, 0, 0.25f, "25%"}, {999, 1000, 1, 0.999f, "99%"}, {-5, 200, 2, 0, "0%"}};
    // 999 of 1000 is 99.9 percent and reads 99%, so full health is not claimed too early. Health
    // below zero is shown as 0. Kind 1 flashes xue_jinZhan, kind 2 xue_yuanCheng, and kind 0
    // neither.
    for (const auto& [hp, maxHp, kind, fill, text] : cases) {
        SCOPED_TRACE(text);
        Hub().SetPlayerRed(hp, maxHp, kind);
        RunFor(0.15f);
        EXPECT_FLOAT_EQ(hud.hpImage->fill, fill);
        EXPECT_EQ(hud.hpText->text, text);
        EXPECT_EQ(isSeen(hud.xue_jinZhan), kind == 1);
        EXPECT_EQ(isSeen(hud.xue_yuanCheng), kind == 2);
        RunFor(0.3f);
        EXPECT_FALSE(isSeen(hud.xue_jinZhan) || isSeen(hud.xue_yuanCheng));
    }
}

TEST(Hud, AHeadshotKillCountsAndShowsTheSkull) {
    OpenGame();
    PlayLevel(1);
    const MainUiGameInfo& hud = Hub().gameInfo;
    KillEnemies(1, true);
    // The total comes from the level's own enemy list, so the test holds however many the level
    // has.
    const std::string count = Concat("1/", SceneData::Current()->jiangShiList.size());
    EXPECT_EQ(hud.diRenCountText->text, count);
    EXPECT_EQ(hud.jiangShiCountText->text, count);
    RunFor(0.5f);
    EXPECT_TRUE(IsShown(*hud.kulouModel) && hud.kulouModel->color.a == 1);
    RunFor(0.8f);
    EXPECT_EQ(hud.kulouModel->color.a, 0);
}

TEST(Hud, TheHeadshotBannerComesAndGoes) {
    OpenGame();
    PlayLevel(1);
    const Node& banner = Hub().gameInfo.baotou->Host();
    EventCenter::Broadcast(EGameEvent::Scene_Baotou);
    RunFor(1);
    EXPECT_TRUE(Near(banner.LocalScale(), Vec3(1)));
    RunFor(0.6f);
    EXPECT_TRUE(Near(banner.LocalScale(), Vec3(0)));
}

TEST(Hud, TheRingOfARestartedReloadRunsItsFullTime) {
    OpenGame();
    PlayLevel(1);
    const MainUiGameInfo& hud = Hub().gameInfo;
    Hub().ShowReloadUi(1);
    RunFor(0.6f);
    // The restart comes at 0.6 seconds. At 1.2 the first reload would be over, yet the ring must
    // still show; the second ends at 1.6 and is checked at 1.7.
    Hub().ShowReloadUi(1);
    RunFor(0.6f);
    EXPECT_TRUE(IsShown(*hud.reloadRoot) && !IsShown(*hud.yuanZhunxing));
    RunFor(0.5f);
    EXPECT_TRUE(!IsShown(*hud.reloadRoot) && IsShown(*hud.yuanZhunxing));
}

TEST(Hud, WidgetsPlaceAnActorRelativeToTheHeroAndEndWithTheLevel) {
    OpenGame();
    PlayLevel(1);
    const BaseData& enemy = *SceneData::Current()->jiangShiList.front();
    const Node& hero = Hero().Host();

    const Ref<LeiDaModelData> dot = enemy.leiDaModelData;
    for (const bool hasScope : {false, true}) {
        Hero().isMiaoZhunJing = hasScope;
        dot->SetPos(hero.Position() + Vec3(10, 7, 5));
        // Height is ignored: the offset 10, 5 on the ground becomes 40, 20 on the radar. With a
        // scope the scale is halved, giving 20, 10.
        EXPECT_TRUE(Near(dot->Host().LocalPosition(), hasScope ? Vec3(20, 10, 0) : Vec3(40, 20, 0)));
    }

    const Ref<TiShiPosModel> arrow = enemy.tiShiPosModel;
    // The target lies 25 units to the hero's right, so the arrow's up direction must end up
    // pointing right, at half opacity for that distance.
    arrow->SetAngle(hero.Position() + hero.Right() * 25.0f);
    EXPECT_TRUE(Near(arrow->Host().LocalRotation() * kUp, kRight));
    EXPECT_NEAR(arrow->jianTou->color.a, 0.5f, 1e-4f);

    const Ref<EnemyHpModelData> foe = enemy.enemyHpModelData;
    const Ref<EnemyHpModelData> civilian = SceneData::Current()->pingMinList.at(0)->enemyHpModelData;
    EXPECT_EQ(foe->hp, foe->diRenHp);
    EXPECT_EQ(civilian->hp, civilian->youJunHp);

    Tap(*Hub().gameInfo.shuaxinBtn);
    // The references turn false once their objects are destroyed, so this shows that the widgets
    // go with the level and do not stay on the HUD.
    EXPECT_FALSE(dot || arrow || foe || civilian);
}
