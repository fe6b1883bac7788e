/*
 * Sets up small levels with known enemies, lets the game run, and checks how the enemies come in,
 * attack, react to wounds and die. Duel supplies the plan for a fight with one enemy, Foe and IsIn
 * read that enemy's state, and ClipLetter turns the clip it plays into a letter that a test can
 * compare. An Arena has to exist before these helpers are called, since they look the enemy up in
 * the level now in play. Two parameterised suites repeat the same steps over a table of kinds and
 * a table of moments of death.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Tests/Source/Arena.h"
#include "Tests/Support/Scenery.h"

#include <algorithm>
#include <utility>

using namespace Testing;
using namespace EnemyKind;
using Playtest::Target;

namespace {

// Large enough that the hits in a test cannot kill the hero, so a fight is not cut short; the
// damage taken is read as kImmortal minus hp.
constexpr int kImmortal = 1000000;
const Vec3 kStart{2, 0, 16};
const Vec3 kGoal{-1, 0, 12};

// The cast is to a reference, so an enemy of another class throws std::bad_cast and fails the test
// instead of being misread.
JiangShiData_jinZhan& Foe(int index = 0) {
    return dynamic_cast<JiangShiData_jinZhan&>(Enemy(index));
}

bool IsIn(JiangShiState state) {
    return Foe().aiType->jiangShiState == state;
}

/// One enemy of the kind, and one far behind the hero who keeps the level open.
ArenaPlan Duel(int aiType) {
    // A gunman's path is the goal alone; for the other kinds the path begins at the place where
    // they are set down.
    const std::vector<Vec3> path = aiType == kGunman ? std::vector{kGoal} : std::vector{kStart, kGoal};
    return {.groups = {{{aiType, kStart, path}}, Walkers(1, -20)}};
}

/// A letter for the clip that the enemy is playing; none for standing.
char ClipLetter() {
    const PlayerAnimation& clips = *Foe().nac;
    const PlayerAnimationInfo& pose = clips.CurrentPose();
    // Built afresh on each call because the attack clip belongs to the current pose, which can
    // change. The first match wins, and a clip outside the table becomes '?', which spoils a story
    // and so shows up in the failure.
    const std::pair<Ref<Clip>, char> letters[] = {
        {clips.stand, 0},
        {clips.move, 'm'},
        {clips.crawlAnimationId, 'c'},
        {clips.paIdelToWakeAnimationId, 'g'},
        {clips.jump, 'j'},
        {clips.screamAnimationId, 's'},
        {pose.shoot_shouQiang, 'A'},
    };
    const auto* found =
        std::ranges::find(letters, Foe().playAnimationClip, [](const auto& pair) { return pair.first; });
    return found == std::end(letters) ? '?' : found->second;
}

struct Zombie {
    const char* name;
    int aiType;
    /// What it is seen to do: m(ove), c(rawl), g(et up), j(ump), s(cream), A(ttack).
    std::string story;
    // Set for a kind that stops at kGoal and attacks from there instead of closing in on the hero.
    bool attacksFromItsGoal = false;
};

class EveryZombie : public testing::TestWithParam<Zombie> {};

TEST_P(EveryZombie, EntersAttacksAndDies) {
    const Zombie& kind = GetParam();
    Arena arena(Duel(kind.aiType));
    Hero().hp = Hero().maxHp = kImmortal;
    // An axe flies over a hero who crouches.
    Hero().SetPlayerAnimationInfo(CoverPose::kStandRight);
    Hero().Stand();

    std::string story;
    // Adds a letter only when the clip changes. Standing yields 0, which is remembered but not
    // written, so it separates two attacks: m, m, 0, A, A, 0, A gives "mAA". Only the length ends
    // the wait; a wrong story therefore stops here too and fails in the comparison below.
    const auto watch = [&story, last = char(0)]() mutable {
        if (const char letter = ClipLetter(); std::exchange(last, letter) != letter && letter)
            story += letter;
        return story.size() == GetParam().story.size();
    };
    ASSERT_TRUE(RunUntil(watch, 40)) << story;
    EXPECT_EQ(story, kind.story);
    // Kinds that close in must end between 1.89 and 2.51 from the origin.
    if (kind.attacksFromItsGoal)
        EXPECT_TRUE(Near(Foe().Host().Position(), kGoal));
    else
        EXPECT_NEAR(glm::length(Foe().Host().Position()), 2.2f, 0.31f);
    EXPECT_EQ(kImmortal - Hero().hp, 33) << "Of its two attacks, one has landed by now.";
    // The null check comes first because a kind may carry no weapon object; that counts as not
    // active.
    EXPECT_EQ(Foe().wuqiGo && Foe().wuqiGo->IsActive(), kind.aiType == kThrower);

    // The limit of 20 shots keeps an enemy that will not die from hanging the test.
    for (int shot = 0; shot < 20 && !Foe().isDie; ++shot)
        arena.Shoot(Target::HeadOf(Foe()));
    ASSERT_TRUE(Foe().isDie);
    // Read after the death, so a blow that was still on its way when the enemy died would show as
    // a loss.
    const int health = Hero().hp;
    RunFor(3);
    EXPECT_EQ(Hero().hp, health);
    if (kind.aiType == kExploder)
        EXPECT_FALSE(IsShown(Foe()));
    else
        EXPECT_LT(Target::HeadOf(Foe()).Point().y, 0.6f) << "It lies on the ground.";
    RunFor(7);
    EXPECT_FALSE(IsShown(Foe()));
}

// Each story ends with its second A, so the wait stops as the second attack begins, when only the
// first can have cost the hero his 33.
INSTANTIATE_TEST_SUITE_P(Enemy, EveryZombie,
                         testing::Values(Zombie{"Walker", kWalker, "mAA"}, Zombie{"Runner", kRunner, "mAA"},
                                         Zombie{"Crawler", kCrawler, "cgmAA"}, Zombie{"Jumper", kJumper, "gjAjsjA"},
                                         Zombie{"Exploder", kExploder, "mAA"},
                                         Zombie{"Thrower", kThrower, "cgAA", true}, Zombie{"Leaper", kLeaper, "gjmAA"}),
                         [](const auto& test) { return test.param.name; });

TEST(Enemy, AGunmanPatrolsUntilCalledThenFiresBurstsFromHisSpotReloadsAndDies) {
    using enum JiangShiState;
    Arena arena(Duel(kGunman));
    Hero().hp = Hero().maxHp = kImmortal;
    ASSERT_TRUE(RunUntil([] { return IsIn(xunLuo); }));
    RunFor(8);
    const Vec3 strayed = glm::abs(Foe().Host().Position() - kStart);
    // He may stray up to 2 sideways and 1 in depth, but he must have moved.
    EXPECT_TRUE(strayed.x <= 2 && strayed.z <= 1 && strayed != Vec3(0));

    // Six rounds at three a burst make two bursts, hence the two attack states before the reload
    // in the list below.
    Foe().qiang->ziDanCount = 6;
    Foe().qiang->shootZiDan = 3;
    Level().SetJinRuAttack();
    // RunUntil returns as soon as a state ends, so the next one must already be current. A state
    // that is skipped, added or out of order fails at once.
    for (const JiangShiState next :
         {runPath, attack_stand, attack_jinRu, attack, attackIdle, attack, attack_tuiChu, reload, attack_stand}) {
        ASSERT_TRUE(IsIn(next)) << int(next) << " was due, not " << int(Foe().aiType->jiangShiState);
        ASSERT_TRUE(RunUntil([next] { return !IsIn(next); }));
    }
    EXPECT_TRUE(Near(Foe().Host().Position(), kGoal, 0.11f));
    EXPECT_GT(Foe().qiang->ziDanCount, 0);

    Foe().Injured();
    EXPECT_TRUE(IsIn(attack_jinRu)) << "A hit does not stop him raising his gun.";
    EXPECT_TRUE(RunUntil([] { return Hero().hp < kImmortal; }, 120));
    for (int shot = 0; shot < 8 && !Foe().isDie; ++shot)
        arena.Shoot(Target::HeadOf(Foe()));
    EXPECT_TRUE(Foe().isDie);
}

TEST(Enemy, AGunmansBulletsCanKillACivilianAndLoseTheLevel) {
    ArenaPlan plan = Duel(kGunman);
    // On the straight line from the gunman's goal to the origin, at (-0.7, 0, 8.4), and so in his
    // line of fire.
    plan.civilians = {kGoal * 0.7f};
    Arena arena(plan);
    // The hero cannot die here, which leaves the civilian's death as the cause of the defeat.
    Hero().hp = Hero().maxHp = kImmortal;
    Level().SetJinRuAttack();
    ASSERT_TRUE(RunUntil([] { return Level().IsDecided(); }, 90));
    EXPECT_TRUE(Civilian().isDie);
    EXPECT_FALSE(Level().isTongguan);
}

TEST(Enemy, AGunmanDoesNotArriveDuringAPause) {
    Arena arena(Duel(kGunman));
    RunFor(1);
    Level().SetJinRuAttack();
    RunFor(0.2f);
    // During the pause he makes no headway, and that must not be taken for having reached the end
    // of his path.
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([] { return !IsIn(JiangShiState::runPath); }));
    EXPECT_TRUE(Near(Foe().Host().Position(), kGoal, 0.11f));
}

TEST(Enemy, AWoundedZombieHitsBackFromAnyDistanceAndARefusedAttackDoesNotFreezeIt) {
    Arena arena({});
    RunFor(1.5f);
    Foe().Injured();
    ASSERT_TRUE(RunUntil([] { return Hero().hp < Hero().maxHp; }, 1.5f));

    // In a pause the hurt runs out and the cooldown does not.
    Time::SetScale(0);
    RunFor(3);
    Foe().Injured();
    RunFor(1);
    EXPECT_EQ(arena.log.Count("技能还在冷却中！"), 1);
    // Still the loss from the first blow alone: the refused attack did no damage.
    EXPECT_EQ(Hero().hp, Hero().maxHp - 33);
    Time::SetScale(1);
    EXPECT_TRUE(RunUntil([] { return IsIn(JiangShiState::move); }, 1));
}

TEST(Enemy, ALeaperWhoseLeapAWoundCutsShortIsNotLeftOnItsRoof) {
    const Vec3 roof = kStart + kUp * 4.0f;
    Arena arena({.groups = {{{kLeaper, roof, {roof, kGoal}}}}});
    // The block spans x 0 to 4 and z 14 to 18 and is 4 high, so the leaper starts on top of it and
    // its goal lies clear of it.
    AddBlock(kStart - Vec3(2, 0, 2), roof + Vec3(2, 0, 2));
    ASSERT_TRUE(RunUntil([] { return ClipLetter() == 'j'; }));
    Foe().Injured();
    ASSERT_TRUE(RunUntil([] { return IsIn(JiangShiState::attack); }));
    EXPECT_TRUE(RunUntil([] { return Near(Foe().Host().Position(), kGoal, 0.1f) && IsIn(JiangShiState::move); }));
}

TEST(Enemy, AZombieWoundedInMidAttackGoesOnLandingBlows) {
    Arena arena(Duel(kWalker));
    Hero().hp = Hero().maxHp = kImmortal;
    for (const float intoAttack : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        // Waits for the running attack to end first; otherwise the next wait would be met in the
        // middle of an old attack and the offset would be wrong.
        ASSERT_TRUE(RunUntil([] { return !IsIn(JiangShiState::attack); }));
        ASSERT_TRUE(RunUntil([] { return IsIn(JiangShiState::attack); }, 30));
        RunFor(intoAttack);
        Foe().Injured();
        RunFor(3);
        // The capture takes the health when the lambda is made, after the three seconds, so only a
        // later blow satisfies it.
        EXPECT_TRUE(RunUntil([health = Hero().hp] { return Hero().hp < health; }, 4)) << intoAttack;
    }
}

TEST(Enemy, ExplodingZombiesSetEachOtherOff) {
    // The blast must reach 2.9 but not 3.2. The first exploder sets off the second, which kills
    // the walker at 5.8, while the one at -3.2 is left whole.
    const Group row{
        {kExploder, {0, 0, 30}}, {kExploder, {2.9f, 0, 30}}, {kWalker, {5.8f, 0, 30}}, {kWalker, {-3.2f, 0, 30}}};
    Arena arena({.groups = {row}});
    KillEnemies(1);
    EXPECT_EQ(Level().dieCount, 3);
    // One blast takes 4 * 79, which leaves -237; a second hit would leave less.
    EXPECT_EQ(Foe(2).hp, 79 - 4 * 79);
    EXPECT_EQ(Foe(3).hp, 79);
    EXPECT_EQ(Level().effectRoot->ChildCount(), 2);
}

struct Demise {
    const char* name;
    int aiType;
    /// The letter of the clip that it dies in.
    char clip;
    // How long the clip has been playing when the enemy is killed.
    float secondsIn;
};

class DeathInMidMotion : public testing::TestWithParam<Demise> {};

TEST_P(DeathInMidMotion, EndsOnTheGroundAndNothingAnimatesTheBodyAgain) {
    Arena arena(Duel(GetParam().aiType));
    ASSERT_TRUE(RunUntil([] { return ClipLetter() == GetParam().clip; }));
    RunFor(GetParam().secondsIn);
    Kill(Foe());
    // Height is dropped to 0, so a jumper killed in the air has to come down directly below.
    const Vec3 place = Foe().Host().Position() * Vec3(1, 0, 1);
    RunFor(4);
    EXPECT_EQ(Foe().playAnimationClip, Foe().nac->die);
    EXPECT_TRUE(Near(Foe().Host().Position(), place));
}

INSTANTIATE_TEST_SUITE_P(Enemy, DeathInMidMotion,
                         testing::Values(Demise{"BeforeTheEntrance", kCrawler, 0, 0},
                                         Demise{"Crawling", kCrawler, 'c', 1}, Demise{"GettingUp", kLeaper, 'g', 0.1f},
                                         Demise{"InTheAir", kJumper, 'j', 1}),
                         [](const auto& test) { return test.param.name; });

} // namespace
