#include "Tests/Source/Code/Game/Ui/Shopping.h"

using namespace Testing;

namespace {

ShengJiPanel& OpenUpgrades() {
    TapAndWait(*Hub().kaishiInfo->ShengJiBtn);
    return *Hub().shengJiPanel;
}

TEST(UpgradeTest, TheGunHalfFollowsTheNextLevel) {
    OpenGameWithCoins(0);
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
        EXPECT_EQ(SaveStore::LoadInt(c.key, 1), 2);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(panel.WeaponLevelQianText->text, "110");
        Tap(*panel.closeBtn);
    }
}

TEST(UpgradeTest, PricesRiseUntilTheCoinsRunOutAndTheDotGoesOff) {
    OpenGameWithCoins(215);
    ShengJiPanel& panel = OpenUpgrades();
    EXPECT_TRUE(IsShown(*Hub().kaishiInfo->ShengJiHongDian));
    for (int taps = 0; taps < 4; ++taps)
        Tap(*panel.CharacterUpgradeButton);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(panel.HealthText->text, "1200><color=#FFC451>1300</color>");
    EXPECT_FLOAT_EQ(panel.CharacterLevelSlider->value, 2.0f / 50);
    EXPECT_FALSE(panel.CharacterUpgradeButton->interactable);
    TapAndWait(*panel.closeBtn);
    EXPECT_FALSE(IsShown(*Hub().kaishiInfo->ShengJiHongDian));
}

TEST(UpgradeTest, AGunUpgradeThatWouldRaiseNothingTakesNoCoins) {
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

} // namespace
