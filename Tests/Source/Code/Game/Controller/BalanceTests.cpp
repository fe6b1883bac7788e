/*
 * Checks the numbers of the game: hit points and attack of actors, damage rolls, and the perks the
 * player picks. The first test feeds the formulas directly, and the second builds a scene to see
 * that its actors receive the same values. The perk tests apply picks through TakePerk, which
 * changes the shared level state that later damage rolls and hero values depend on, so the order
 * of picks matters.
 */
#include "Source/Code/Game/Controller/ControllerData/Balance.h"
#include "Source/Code/Game/Ui/RoguelikeXuanZePanel.h"
#include "Tests/Source/Arena.h"

#include <limits>
#include <set>

using namespace Testing;

namespace {

// Used to check that results stop at the largest int and do not overflow.
constexpr int kMost = std::numeric_limits<int>::max();

void TakePerk(const std::string& id) {
    // The count goes up first because the effect is worked out from it.
    ++Level().roguelikeDic[id];
    Level().SetRoguelikeShuXing(id);
}

TEST(Balance, ActorsGrowWithTheLevelTheGunAndTheWave) {
    // With the second value true, each wave adds a quarter of the first wave's hit points: 784 at
    // index 0, 980 at index 1. With it false the wave does not matter, so level 30 has 784 even at
    // index 3. A true last value multiplies by four, as in 4 * 392 = 1568.
    const struct {
        Balance::Circumstances circumstances;
        int hitPoints;
        int attack;
    } cases[] = {
        {{1, false, "0"}, 109, 33},      {{2, false, "1"}, 392, 33},
        {{2, false, "3"}, 79, 33},       {{3, false, "0"}, 130, 35},
        {{3, false, "1"}, 431, 35},      {{3, false, "3"}, 86, 35},
        {{30, false, "0"}, 327, 53},     {{30, false, "1", 3, 4}, 784, 53},
        {{30, false, "3"}, 158, 53},     {{5, true, "1", 0, 4}, 784, 53},
        {{5, true, "1", 1, 4}, 980, 53}, {{1, false, "1", 0, 1, true}, 1568, 33},
        {{5, true, "2", 3, 4}, 100, 53}, {{kMost, true, "1", 9, 10, true}, kMost, kMost},
    };
    for (const auto& [circumstances, hitPoints, attack] : cases) {
        SCOPED_TRACE(Concat("level ", circumstances.levelId, ", gun ", circumstances.gunType));
        EXPECT_EQ(Balance::ActorHitPoints(circumstances), hitPoints);
        EXPECT_EQ(Balance::ActorAttack(circumstances), attack);
    }
}

TEST(Balance, TheSceneGivesEachActorItsCircumstances) {
    const Group exploder{{EnemyKind::kExploder, {0, 0, 40}}};
    Arena arena({.gun = kAssaultRifle,
                 .waves = "4",
                 .groups = {Walkers(1), Walkers(1), exploder, {}},
                 .civilians = {{3, 0, 9}}});
    PlayLevel(5, true);
    EXPECT_EQ(Enemy(0).hp, 784);
    EXPECT_EQ(Enemy(1).hp, 980);
    // The third wave gives 784 + 2 * 196 = 1176, and an exploder has four times that.
    EXPECT_EQ(Enemy(2).hp, 4 * 1176);
    // A civilian gets the value of the first wave.
    EXPECT_EQ(Civilian().hp, 784);
    EXPECT_EQ(Enemy(1).attack, 53);
}

TEST(Perks, ThoseOfDamageMultiplyAndAreWorkedOutAfreshAtEachPick) {
    Arena arena({.waves = "1"});
    const auto damage = [](bool isHeadshot) { return Balance::RollDamage(100, isHeadshot, Level()).amount; };
    EXPECT_EQ(damage(false), 100);
    EXPECT_EQ(damage(true), 200);

    for (const char* id : {"1", "1", "5"})
        TakePerk(id);
    // The three picks make 110 of a body hit. A headshot doubles that and takes another tenth: 110
    // * 2 * 1.1 = 242.
    EXPECT_EQ(damage(false), 110);
    EXPECT_EQ(damage(true), 242);
    EXPECT_EQ(Balance::RollDamage(kMost, true, Level()).amount, kMost);

    for (const char* id : {"2", "2", "2", "3"})
        TakePerk(id);
    int criticals = 0;
    for (int shot = 0; shot < 2000; ++shot) {
        const Balance::Damage rolled = Balance::RollDamage(100, false, Level());
        // An amplified hit is 1.6 times the 110 from before, so the new perks multiply with the
        // old ones.
        ASSERT_EQ(rolled.amount, rolled.isAmplified ? 176 : 110);
        criticals += rolled.isAmplified;
    }
    // Three in ten of 2000 shots are 600. The margin of 70 is over three standard deviations of
    // about 20, so chance seldom breaks it.
    EXPECT_NEAR(criticals, 600, 70);
}

TEST(Perks, ThoseOfTheHeroBuildOnHisValuesAtTheStart) {
    Arena arena({.waves = "1", .groups = {Walkers(3)}});
    playerData& hero = Hero();
    // The Temp fields hold the starting values from which the perks work out their share.
    hero.maxHp = hero.maxHpTemp = 1000;
    hero.hp = 500;
    hero.ziDanMax = hero.ziDanMaxTemp = 30;
    hero.ziDanCurrent = 7;

    // Perk 7 adds a tenth of the starting 1000 each time, so two picks give 1200 and not 1210.
    // Perk 4 heals a tenth of the maximum times its count: 120, then 240, then 360, which is cut
    // off at 1200.
    const struct {
        const char* perk;
        int hp;
        int maxHp;
    } picks[] = {{"7", 600, 1100}, {"7", 700, 1200}, {"4", 820, 1200}, {"4", 1060, 1200}, {"4", 1200, 1200}};
    for (const auto& [perk, hp, maxHp] : picks) {
        TakePerk(perk);
        EXPECT_EQ(hero.hp, hp);
        EXPECT_EQ(hero.maxHp, maxHp);
    }

    TakePerk("8");
    TakePerk("8");
    // Each pick adds 3, a tenth of the starting 30, to both the magazine and the rounds in it: 7 +
    // 6 and 30 + 6.
    EXPECT_EQ(Hub().gameInfo.ziDanCountText->text, "13/36");

    hero.hp = 100;
    TakePerk("6");
    KillEnemies(2);
    // Each kill heals 120, a tenth of the maximum of 1200.
    EXPECT_EQ(hero.hp, 340);

    hero.AddHp(kMost, kMost);
    EXPECT_EQ(hero.hp, kMost);
    EXPECT_EQ(hero.maxHp, kMost);
}

TEST(Perks, TheOfferIsOfDifferentOnesThatAreNotUsedUpAndNoneLeftMeansNoPause) {
    Arena arena({.waves = "1"});
    const RoguelikeXuanZePanel& panel = *Hub().roguelikeXuanZePanel;
    for (int left = 8; left > 0; --left) {
        Level().ShowRoguelikeUi();
        std::set<std::string> offer{panel.info1->id, panel.info2->id, panel.info3->id};
        // Slots without a perk have an empty id. With two perks left, the offer is two ids and one
        // empty slot.
        offer.erase("");
        EXPECT_EQ(std::ssize(offer), std::min(left, 3));
        for (const std::string& id : offer)
            EXPECT_FALSE(Level().roguelikeDic.contains(id));
        // Three picks use a perk up, so each round has one fewer to offer.
        Level().roguelikeDic[panel.info1->id] = 3;
    }
    // Undoes any pause from the offers above, so that a pause caused by the empty offer would
    // show.
    Time::SetScale(1);
    Level().ShowRoguelikeUi();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
