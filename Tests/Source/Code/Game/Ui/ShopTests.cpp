/*
 * Shops for guns and heroes through the hub's menus and checks prices, buttons, red dots, saved
 * texts and the effect in battle. Ownership is saved as entries of id, level and owned flag joined
 * by #, so 302_9_1 is item 302, owned, at level 9; the equipped item is saved as id and level
 * alone. Tests write such texts or coins to the save, open the shop, tap, and read the save back.
 * Some use a small gun table, which has to be added before the game opens; the others run on the
 * shipped tables.
 */
#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/GameData/Price.h"
#include "Tests/Source/Code/Game/Ui/Shopping.h"

using namespace Testing;

namespace {

// OpenGameWithCoins saves this same number as the level reached, and the battle checks expect the
// hero to carry the equipped pistol in it.
constexpr int kPistolLevel = 10;

// Goes through both menus on each call, so a test that has rewritten the save calls it again to
// bring the new values into the shop.
WuQiPanel& OpenPistols() {
    WuQiPanel& shop = *Hub().wuQiPanel;
    Tap(*Hub().wuQiMenuInfo);
    TapAndWait(*shop.shouQiangMenu);
    return shop;
}

/// Three pistols, the last priced in gold bricks and without a model, and one row that is unfit.
void UseSmallGunTable() {
    // A price is a currency and an amount: 1_20 is 20 coins and 2_3 is 3 gold bricks. Damage is
    // the base plus 10 for each level, the first included, so a base of 100 gives 110 at level 1.
    const auto row = [](std::string_view id, std::string_view path, std::string_view buy, int damage) {
        return Format(R"({"id": "{0}", "type": "3", "path": "{1}", "gouMai": "{2}", "shengJi": "1_20", "scale": "1",
                          "shangHai": "{3}", "shanghaiJiaCheng": "10", "ziDanCount": "5", "ziDanJiaCheng": "1"})",
                      id, path, buy, damage);
    };
    // Row 30 is the unfit one. It gets neither a tile nor a saved entry, so the texts that the
    // tests expect list only 301, 302 and 303.
    AddResource("Config/QiangJsonData.json",
                Concat("[", row("301", "Guns/301", "1_0", 100), ",", row("30", "Guns/302", "1_1", 1), ",",
                       row("302", "Guns/302", "1_50", 40), ",", row("303", "Guns/none", "2_3", 100), "]"));
}

/// The buttons and the cost area that show, as letters.
std::string Offered(const ShopPanel& shop) {
    // The letters keep a fixed order, so "B$" is an item that can be bought and an empty text is
    // one with nothing left to do.
    return Concat(IsShown(*shop.WeaponUpgradeButton) ? "U" : "", IsShown(*shop.buyButton) ? "B" : "",
                  IsShown(*shop.EquipButton) ? "E" : "", IsShown(*shop.xiaoHaoRoot) ? "$" : "");
}

/// Buys the second item, raises it to the top, and equips the first and then the second again.
void MaxOutSecondItem(ShopPanel& shop) {
    Tap(*shop.wuQiItemInfoList.at(1));
    // A bought item starts at level 1 and the top is 9, which makes eight upgrades at one
    // unchanging price. At 50 to buy and 20 to upgrade that is 50 + 160 = 210.
    const int cost = shop.info->gouMaiCount + 8 * shop.info->shengJiCount;
    const int before = Coins();
    Tap(*shop.buyButton);
    // Two taps more than the eight that are needed, so the sum below also shows that tapping at
    // the top level costs nothing.
    for (int taps = 0; taps < 10; ++taps)
        Tap(*shop.WeaponUpgradeButton);
    // Buying already equips the second item, and an equipped item has no equip button. Equipping
    // the first in between brings that button back, and the second ends up equipped for the
    // battle.
    for (const std::size_t tile : {0, 1}) {
        Tap(*shop.wuQiItemInfoList.at(tile));
        Tap(*shop.EquipButton);
        EXPECT_TRUE(IsShown(*shop.wuQiItemInfoList.at(tile)->useImage));
    }
    EXPECT_EQ(Coins(), before - cost);
    EXPECT_EQ(Hub().jinbiText->text, ToText(Coins()));
    EXPECT_EQ(shop.info->dengJiText->text, "LV Max");
}

void ExpectBattleWithMaxedItems() {
    const auto& gun = *JsonManager::instance().GetJson<QiangJsonData>(302);
    const auto& hero = *JsonManager::instance().GetJson<RenWuJsonData>(2);
    PlayLevel(kPistolLevel);
    // Worked from the loaded row, so the check follows changes to the table. A maxed item has nine
    // gains: a base of 100 with a gain of 10 makes 190.
    EXPECT_EQ(Hero().attack, std::stoi(gun.shangHai) + 9 * std::stoi(gun.shanghaiJiaCheng));
    EXPECT_EQ(Hero().ziDanMax, std::stoi(gun.ziDanCount) + 9 * std::stoi(gun.ziDanJiaCheng));
    EXPECT_EQ(Hero().maxHp, std::stoi(hero.health) + 9 * std::stoi(hero.healthJiaCheng));
}

TEST(ShopTest, WhatIsBoughtAndUpgradedCountsInBattleAndSurvivesARestart) {
    // The purchases happen in a process of their own, so the checks after it can rest on nothing
    // but the save file.
    AfterEarlierRun([] {
        OpenGameWithCoins(5000);
        MaxOutSecondItem(OpenPistols());
        Tap(*Hub().jueSeMenuInfo);
        MaxOutSecondItem(*Hub().renWuPanel);
        ExpectBattleWithMaxedItems();
    });
    OpenGame();
    EXPECT_EQ(SaveStore::LoadText(EDATA::shouQiangAll_Level), "301_1_1#302_9_1#303_1_0#304_1_0");
    EXPECT_EQ(SaveStore::LoadText(EDATA::renWu_All_Level), "1_1_1#2_9_1#3_1_0#4_1_0");
    EXPECT_LT(Coins(), 5000);
    EXPECT_GT(Coins(), 0);
    ExpectBattleWithMaxedItems();
}

TEST(ShopTest, TheSelectedTileDecidesTheButtonsAndTheComparison) {
    UseSmallGunTable();
    OpenGameWithCoins(0);
    // The text compares the equipped gun with the selected one, or with its own next level if they
    // are the same. Gun 301 at level 2 has 100 + 2 * 10 = 120 and would get 130; gun 302 at level
    // 1 has 40 + 10 = 50, which is lower and so red. At level 9 there is no next level, and 190
    // stands alone without buttons or cost.
    const struct {
        const char *ownership, *equipped;
        std::size_t tile;
        const char *offered, *damage;
        float barValue;
    } cases[] = {
        {"301_2_1#302_1_0", "301_2", 0, "U$", "120><color=#FFC451>130</color>", 120},
        {"301_9_1#302_1_0", "301_9", 0, "", "190", 190},
        {"301_2_1#302_1_0", "301_2", 1, "B$", "120><color=#FF0000>50</color>", 50},
        {"301_2_1#302_8_1", "301_2", 1, "E", "120><color=#FFC451>120</color>", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownership);
        SaveStore::SaveText(EDATA::shouQiangAll_Level, c.ownership);
        SaveStore::SaveText(EDATA::ShouQiang_Use_Id_Level, c.equipped);
        WuQiPanel& shop = OpenPistols();
        TapAndWait(*shop.wuQiItemInfoList.at(c.tile));
        EXPECT_EQ(Offered(shop), c.offered);
        EXPECT_EQ(shop.DamageText->text, c.damage);
        // The bar is a share of 962, so a damage of 120 fills about an eighth. The test of the
        // shipped tables holds every gun to the same limit.
        EXPECT_FLOAT_EQ(shop.DamageSlider->value, c.barValue / 962);
        // All four rounds show their model under this one root, so a second child would be a model
        // left from an earlier selection.
        EXPECT_EQ(shop.qiangRoot->ChildCount(), 1);
    }
}

TEST(ShopTest, OneCoinShortIsRefusedAndTheExactPriceIsEnough) {
    UseSmallGunTable();
    OpenGameWithCoins(49);
    WuQiPanel& shop = OpenPistols();
    const LogCapture log;
    Tap(*shop.wuQiItemInfoList.at(1));
    Tap(*shop.buyButton);
    // The message proves that the tap reached the purchase. Unchanged coins alone would also fit a
    // tap that missed the button.
    EXPECT_EQ(log.Count("购买金币不足"), 1);
    EXPECT_EQ(Coins(), 49);

    // Gun 302 costs exactly 50, so the purchase leaves nothing and the upgrade for 20 right after
    // it must be refused.
    SaveStore::SaveInt(EDATA::Jinbi, 50);
    Tap(*shop.buyButton);
    Tap(*shop.WeaponUpgradeButton);
    EXPECT_EQ(log.Count("升级金币不足"), 1);
    EXPECT_EQ(log.Count("replacedStr=301_1_1#302_1_1#303_1_0"), 1);
    EXPECT_EQ(Coins(), 0);
    // Buying equips the gun at once, without a tap on the equip button.
    EXPECT_EQ(SaveStore::LoadText(EDATA::ShouQiang_Use_Id_Level), "302_1");
}

TEST(ShopTest, TwoFingersNeitherBuyTwiceNorUpgradeWhatIsNotOwned) {
    UseSmallGunTable();
    OpenGameWithCoins(500);
    WuQiPanel& shop = OpenPistols();
    const auto tapWhileHolding = [](const Component& tapped, const Component& held) {
        // Read before the tap, which may change what stands there: the second finger has to lift
        // exactly where it went down.
        const Vec2 heldPixel = PixelOf(held.Host());
        Input::Push({Touch::Phase::Down, heldPixel, 1});
        Tap(tapped);
        Input::Push({Touch::Phase::Up, heldPixel, 1});
        RunFrames();
    };
    // The finger goes down on the upgrade button of the owned gun 301 and lifts when 302, which is
    // not owned, is selected. Neither may be charged for.
    tapWhileHolding(*shop.wuQiItemInfoList.at(1), *shop.WeaponUpgradeButton);
    EXPECT_EQ(Coins(), 500);
    // Both fingers press the same buy button. One purchase takes 500 to 450; a second one, or an
    // upgrade, would show in the coins or in the level of 302.
    tapWhileHolding(*shop.buyButton, *shop.buyButton);
    EXPECT_EQ(Coins(), 450);
    EXPECT_EQ(SaveStore::LoadText(EDATA::shouQiangAll_Level), "301_1_1#302_1_1#303_1_0");
}

TEST(ShopTest, GoldBricksBuyAGunWithoutAModelPastAnEntryWhoseRowIsGone) {
    UseSmallGunTable();
    // No row has the id 399, so its entry gets no tile and the second tile is gun 303. The entry
    // itself must stay in the saved text when the purchase rewrites it.
    SaveStore::SaveText(EDATA::shouQiangAll_Level, "301_1_1#399_5_1#303_1_0");
    SaveStore::SaveText(EDATA::ShouQiang_Use_Id_Level, "301_1");
    SaveStore::SaveInt(EDATA::JinZhuan, 4);
    OpenGameWithCoins(7);
    WuQiPanel& shop = OpenPistols();
    ASSERT_EQ(shop.wuQiItemInfoList.size(), 2u);
    Tap(*shop.wuQiItemInfoList[1]);
    EXPECT_TRUE(IsShown(*shop.jinZhuanImage) && IsShown(*shop.info->gouMaiJinZhuanImage));
    EXPECT_FALSE(IsShown(*shop.qianImage) || IsShown(*shop.info->gouMaiQianImage));

    Tap(*shop.buyButton);
    EXPECT_EQ(SaveStore::LoadText(EDATA::shouQiangAll_Level), "301_1_1#399_5_1#303_1_1");
    // Three of the four bricks are spent, and the coins stay as they were.
    EXPECT_EQ(SaveStore::LoadInt(EDATA::JinZhuan, 0), 1);
    EXPECT_EQ(Coins(), 7);
}

TEST(ShopTest, RedDotsLightOnlyForAnAffordableUpgradeOfWhatIsEquipped) {
    OpenGameWithCoins(0);
    const auto upgradePrice = [](const ItemJsonData* row) { return Price::Parse(row->shengJi).value().amount; };
    const int pistol = upgradePrice(GameData::instance().EquippedGun("3"));
    const int hero = upgradePrice(GameData::instance().EquippedHero());
    // Level 8 still has one upgrade to light a dot for, level 9 has none. In the last case the
    // pistol is at the top, yet the weapons menu lights, because its dot stands for the other gun
    // tabs too. The cases rely on a hero's upgrade costing more than a pistol's.
    const struct {
        int coins;
        const char* equippedPistol;
        bool pistolTab, weaponsMenu, heroesMenu;
    } cases[] = {
        {pistol - 1, "301_1", false, false, false},
        {pistol, "301_8", true, true, false},
        {pistol, "301_9", false, false, false},
        {hero, "301_9", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Concat(c.coins, " coins, ", c.equippedPistol));
        SaveStore::SaveInt(EDATA::Jinbi, c.coins);
        SaveStore::SaveText(EDATA::ShouQiang_Use_Id_Level, c.equippedPistol);
        // This comes before the two menu dots are read, since opening the shop again is what
        // follows the changed save.
        EXPECT_EQ(IsShown(*OpenPistols().shouQiangMenu->FindChild("chengJiuRedImage")), c.pistolTab);
        EXPECT_EQ(IsShown(*Hub().wuQiMenuInfo->red), c.weaponsMenu);
        EXPECT_EQ(IsShown(*Hub().jueSeMenuInfo->red), c.heroesMenu);
    }
}

struct GarbledSaveTest : testing::TestWithParam<const char*> {};

TEST_P(GarbledSaveTest, EveryScreenOpensAndCoinsAndLevelAreKept) {
    using namespace EDATA;
    // Written before the game opens, so the start itself has to cope with the same bad text in all
    // nine places.
    for (const auto key : {JuJiQiang_Use_Id_Level, JiQiang_Use_Id_Level, ShouQiang_Use_Id_Level, renWu_Use_Id_Level,
                           juJiQiangAll_Level, jiQiangAll_Level, shouQiangAll_Level, renWu_All_Level, chengJiuLingQu})
        SaveStore::SaveText(key, GetParam());
    OpenGameWithCoins(123);

    TapAndWait(*Hub().kaishiInfo->chengJiuBtn);
    EXPECT_GT(Hub().chengJiuPanel->ScrollRectContentRoot->ChildCount(), 0);
    Tap(*Hub().chengJiuPanel->closeBtn);
    WuQiPanel& guns = OpenPistols();
    for (const Ref<Node>& tab : {guns.shouQiangMenu, guns.jiQiangMenu, guns.juJiQiangMenu}) {
        Tap(*tab);
        // An upgrade with its cost and no buy or equip button means that an owned item is equipped
        // on this tab, whatever the save said.
        EXPECT_EQ(Offered(guns), "U$");
    }
    Tap(*Hub().jueSeMenuInfo);
    EXPECT_EQ(Offered(*Hub().renWuPanel), "U$");
    PlayLevel(kPistolLevel);
    EXPECT_GT(Hero().attack, 0);
    EXPECT_EQ(Coins(), 123);
    EXPECT_EQ(SaveStore::LoadInt(Level, 0), 10);
}

// The texts range from bytes that are not valid UTF-8 and empty fields to a level far beyond the
// range of int.
INSTANTIATE_TEST_SUITE_P(Texts, GarbledSaveTest,
                         testing::Values("\xff\xfe junk", "_#_#", "999_1", "7_1_1", "-1_99999999999_1"));

TEST(ShopTablesTest, EveryShippedItemLoadsIsPricedInCoinsAndFitsItsBars) {
    OpenGame();
    const auto expectSound = [](const ItemJsonData& row) {
        EXPECT_TRUE(Resources::Load<Node>(row.path)) << row.id;
        EXPECT_TRUE(Resources::Load<Sprite>(row.iconPath)) << row.id;
        // The two currencies are strings set side by side, so "11" means that both the purchase
        // and the upgrade are paid in coins, currency 1.
        EXPECT_EQ(Price::Parse(row.gouMai).value().currency + Price::Parse(row.shengJi).value().currency, "11");
    };
    for (const auto* gun : JsonManager::instance().GetJsonAllList<QiangJsonData>()) {
        expectSound(*gun);
        // Nine is the top level. A gun with more than 962 damage or 48 rounds there would run past
        // the end of its bar.
        EXPECT_TRUE(gun->DamageAt(9) <= 962 && gun->AmmoAt(9) <= 48) << gun->id;
    }
    for (const auto* hero : JsonManager::instance().GetJsonAllList<RenWuJsonData>()) {
        expectSound(*hero);
        EXPECT_TRUE(hero->HealthAt(9) <= 500 && hero->ReloadSpeedAt(9) <= 250) << hero->id;
    }
}

} // namespace
