/*
 * Opens the upgrade panel from the start screen and checks its two halves, one for the hero and
 * one for the gun that the next level calls for. The tests write the level, the upgrade levels and
 * the coins straight to the save, then open the panel again so that it shows them. Upgrades start
 * at level 1 and cost 100 coins, then 110, and the numbers in the tests follow from that.
 */
#include "Tests/Source/Code/Game/Ui/Shopping.h"

#include <limits>

using namespace Testing;

namespace {

ShengJiPanel& OpenUpgrades() {
    TapAndWait(*Hub().kaishiInfo->ShengJiBtn);
    return *Hub().shengJiPanel;
}

TEST(UpgradeTest, TheGunHalfFollowsTheNextLevel) {
    OpenGameWithCoins(0);
    // The saved level picks the gun: 1 the pistol, 2 the assault rifle, 3 the sniper rifle. Each
    // text shows the present value and then the one after an upgrade.
    const struct {
        int level;
        std::string_view key;
        const char *title, *damage, *ammo;
    } cases[] = {
        {1, EDATA::ShouQiang_Level, "Pistol", "50><color=#FFC451>57</color>", "10><color=#FFC451>11</color>"},
        {2, EDATA::JiQiang_Level, "Assault Rifle", "100><color=#FFC451>112</color>", "30><color=#FFC451>31</color>"},
        {3, EDATA::JuJiQiang_Level, "Sniper Rifle", "200><color=#FFC451>218</color>", "5><color=#FFC451>6</color>"},
    };
    for (const auto& c : cases) {
        SaveStore::SaveInt(EDATA::Level, c.level);
        SaveStore::SaveInt(EDATA::Jinbi, 100);
        ShengJiPanel& panel = OpenUpgrades();
        EXPECT_EQ(panel.titleText->text, c.title);
        EXPECT_EQ(panel.DamageText->text, c.damage);
        EXPECT_EQ(panel.AmmoText->text, c.ammo);

        Tap(*panel.WeaponUpgradeButton);
        // The fallback of 1 is the level of a gun never upgraded, so a tap that raised another
        // gun's key would read 1 here.
        EXPECT_EQ(SaveStore::LoadInt(c.key, 1), 2);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(panel.WeaponLevelQianText->text, "110");
        Tap(*panel.closeBtn);
    }
}

TEST(UpgradeTest, PricesRiseUntilTheCoinsRunOutAndTheDotGoesOff) {
    // Two upgrades cost 100 + 110 and leave 5, so the last two of the four taps must do nothing.
    // Health goes from 1000 to 1200 on the way.
    OpenGameWithCoins(215);
    ShengJiPanel& panel = OpenUpgrades();
    EXPECT_TRUE(IsShown(*Hub().kaishiInfo->ShengJiHongDian));
    for (int taps = 0; taps < 4; ++taps)
        Tap(*panel.CharacterUpgradeButton);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(panel.HealthText->text, "1200><color=#FFC451>1300</color>");
    // The bar counts the levels above the first: level 3 is two steps out of 50.
    EXPECT_FLOAT_EQ(panel.CharacterLevelSlider->value, 2.0f / 50);
    EXPECT_FALSE(panel.CharacterUpgradeButton->interactable);
    TapAndWait(*panel.closeBtn);
    EXPECT_FALSE(IsShown(*Hub().kaishiInfo->ShengJiHongDian));
}

TEST(UpgradeTest, AGunUpgradeThatWouldRaiseNothingTakesNoCoins) {
    // Replaces the level table, so it has to come before the game opens. Its only row is for level
    // 1, which leaves level 0 without one; the panel must still open for both.
    AddResource("Config/LevelJsonData.json", R"([{"id": "1", "qiangType": "2"}])");
    OpenGameWithCoins(500);
    for (const int level : {1, 0}) {
        SaveStore::SaveInt(EDATA::Level, level);
        ShengJiPanel& panel = OpenUpgrades();
        ASSERT_TRUE(IsShown(panel));
        Tap(*panel.WeaponUpgradeButton);
        EXPECT_EQ(Coins(), 500) << level;
        Tap(*panel.closeBtn);
    }
}

TEST(UpgradeTest, ASavedUpgradeLevelBelowOneIsLevelOne) {
    OpenGameWithCoins(0);
    SaveStore::SaveInt(EDATA::Level, 3); // a sniper level
    // The smallest int is here because taking even 1 from it overflows, so the level has to be
    // raised to 1 before anything is worked out from it.
    for (const int saved : {0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(saved);
        SaveStore::SaveInt(EDATA::JueSe_Level, saved);
        SaveStore::SaveInt(EDATA::JuJiQiang_Level, saved);
        SaveStore::SaveInt(EDATA::Jinbi, 55);
        ShengJiPanel& panel = OpenUpgrades();
        EXPECT_EQ(panel.HealthText->text, "1000><color=#FFC451>1100</color>");
        EXPECT_EQ(panel.ReloadSpeedText->text, "10><color=#FFC451>11</color>");
        EXPECT_EQ(panel.DamageText->text, "200><color=#FFC451>218</color>");
        EXPECT_EQ(panel.AmmoText->text, "5><color=#FFC451>6</color>");
        for (const Ref<Text>& level : {panel.CharacterLevelText, panel.WeaponLevelText})
            EXPECT_EQ(level->text, "1");
        for (const Ref<Text>& price : {panel.CharacterLevelQianText, panel.WeaponLevelQianText})
            EXPECT_EQ(price->text, "100");
        // Level 1 is the empty end of the bars, not their first step.
        for (const Ref<Slider>& bar :
             {panel.HealthSlider, panel.CharacterLevelSlider, panel.DamageSlider, panel.WeaponLevelSlider})
            EXPECT_EQ(bar->value, 0);

        Tap(*panel.CharacterUpgradeButton);
        Tap(*panel.WeaponUpgradeButton);
        EXPECT_EQ(Coins(), 55) << "Level 2 costs 100.";
        Tap(*panel.closeBtn);

        // Pays for exactly one upgrade of each half. Both must go from level 1 to 2, not from the
        // bad saved number to the one after it.
        SaveStore::SaveInt(EDATA::Jinbi, 200);
        // Opened again to take in the new coins. It is the hub's one panel, so the reference from
        // above still holds.
        OpenUpgrades();
        Tap(*panel.CharacterUpgradeButton);
        Tap(*panel.WeaponUpgradeButton);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(SaveStore::LoadInt(EDATA::JueSe_Level, 0), 2);
        EXPECT_EQ(SaveStore::LoadInt(EDATA::JuJiQiang_Level, 0), 2);
        Tap(*panel.closeBtn);
    }
}

} // namespace
