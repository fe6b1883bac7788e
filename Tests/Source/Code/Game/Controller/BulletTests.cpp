/*
 * Checks how bullets find their target, what they harm and how they are reused. The probe is
 * tested by itself on rows of balls, and the guns and barrels in an arena where the player aims
 * and shoots. The remaining tests call Fire with a start and an end point, run the time of flight
 * and then look at hit points, explosions and bullet positions. Arena actors are frozen where
 * their exact place decides the result.
 */
#include "Source/Code/Game/Common/GameEffect.h"
#include "Source/Code/Game/Controller/ControllerData/BulletProbe.h"
#include "Source/Code/Game/Controller/ControllerData/PingMinData.h"
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"
#include "Source/Code/Game/Controller/ControllerData/ZhaYaoTongData.h"
#include "Source/Code/Game/Controller/ControllerData/zidanData.h"
#include "Source/Code/Utils/GameInstance.h"
#include "Tests/Source/Arena.h"

#include <limits>

using namespace Testing;
using Playtest::Target;

namespace {

// Enough hit points to survive each measured shot, so that the loss equals the damage.
constexpr int kTough = 100000;

Ref<ZhaYaoTongData> Barrel(int index = 0) {
    return Level().Host().GetAllBelow<ZhaYaoTongData>().at(index);
}

/// Balls in a row along +z, one for each letter. Of one actor: b(ody), a(rm), h(ead); of another: H(ead). Also a
/// w(all), the hero's c(apsule), and a s(tray) part of nobody.
std::vector<Ref<Node>> LineUp(std::string_view letters) {
    const Ref<BaseData> actors[] = {Node::Create()->Add<PingMinData>(), Node::Create()->Add<PingMinData>()};
    std::vector<Ref<Node>> row;
    for (const char letter : letters) {
        // The body is the actor's own node, so a row can hold just one b.
        const Ref<Node> node = letter == 'b' ? Ref(actors[0]->Host()) : Node::Create();
        node->name = letter == 'h' || letter == 'H' ? "rig:Head" : "part";
        node->layer = letter == 'w' ? 0 : letter == 'b' ? 8 : letter == 'c' ? 11 : 9;
        // Ties the part to its actor, the second one for H and the first otherwise. A stray part
        // has the same layer but lacks this link, and so belongs to nobody.
        if (node->layer == 9 && letter != 's')
            node->Add<RagdollColloder>()->Init(actors[letter == 'H']);
        node->Add<SphereCollider>()->radius = 0.1f;
        row.push_back(node);
        // Called after push_back, so the first ball stands at 1, the second at 2 and so on.
        node->SetPosition(kForward * float(row.size()));
    }
    return row;
}

TEST(Bullet, TheProbePrefersTheHeadThenALimbOfTheFirstActorMet) {
    // In "aHh" the head of the other actor is passed over for the first actor's own, at index 2.
    // In "awh" the wall hides the head and the arm is kept. A stray part is skipped, as in "sc",
    // and alone it gives no hit. A head behind too long a row of arms is not found either.
    const std::pair<std::string_view, int> cases[] = {
        {"b", 0},  {"baa", 1}, {"bah", 2}, {"aH", 0},          {"aHh", 2}, {"awh", 0},
        {"wh", 0}, {"ch", 0},  {"sc", 1},  {"aaaaaaaaaah", 0}, {"s", -1},
    };
    for (const auto& [letters, expected] : cases) {
        const std::vector<Ref<Node>> row = LineUp(letters);
        const std::optional<RayHit> hit = ProbeBulletWay({Vec3(0), kForward}, 20);
        // A ball of radius 0.1 at distance 1 is hit at 0.9, which cuts down to 0, its index in the
        // row.
        EXPECT_EQ(hit ? int(hit->distance) : -1, expected) << letters;
        for (const Ref<Node>& node : row) {
            // The probe must not leave any ball on layer 2, or later rays could treat it
            // differently.
            EXPECT_NE(node->layer, 2) << letters;
            node->Destroy();
        }
    }
}

class EveryGun : public testing::TestWithParam<std::string> {};

TEST_P(EveryGun, HitsWhatTheCrosshairIsOnAndAHeadTakesDoubleDamage) {
    const Group targets{
        {EnemyKind::kWalker, {0, 0, 3}}, {EnemyKind::kWalker, {8, 0, 12}}, {EnemyKind::kWalker, {-30, 0, 45}}};
    Arena arena({.gun = GetParam(), .groups = {targets}});
    arena.Freeze();
    for (const Ref<BaseData>& enemy : Level().jiangShiList) {
        // From behind, so that no arm is in the way.
        enemy->Face(enemy->Host().Position() * 2.0f);
        // The head comes first with double damage, then the body.
        for (const int factor : {2, 1}) {
            enemy->hp = enemy->maxHp = kTough;
            // Two rounds are loaded. A gun that fires single shots uses one of them and the others
            // fire both, which is the 1 or 2 in the expected damage.
            Hero().ziDanCurrent = Hero().ziDanMax = 2;
            arena.Shoot(factor == 2 ? Target::HeadOf(*enemy) : Target::BodyOf(*enemy));
            EXPECT_EQ(kTough - enemy->hp, (Hero().zidanIsDanFa ? 1 : 2) * factor * Hero().attack)
                << ToText(enemy->Host().Position());
            // Waits until the gun is ready, or the next shot would not go off.
            ASSERT_TRUE(RunUntil([] { return Hero().isCanShoot(); }));
        }
    }
}

TEST_P(EveryGun, ExplodesTheBarrelUnderTheCrosshairNearAndFar) {
    Arena arena({.gun = GetParam(), .groups = {Walkers(1, -20)}, .barrels = {{1.5f, 0, 3}, {-8, 0, 15}, {20, 0, 60}}});
    arena.Freeze();
    for (int i = 0; i < 3; ++i) {
        arena.Shoot(Target::Of(*Barrel(i)));
        EXPECT_FALSE(Barrel(i)->meshRoot->IsActive()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Bullet, EveryGun, testing::Values(kSniperRifle, kAssaultRifle, kPistol),
                         [](const auto& test) { return "Type" + test.param; });

TEST(Bullet, ABlastKillsEnemiesWithinFiveMetresAndOnlyTheHeroSetsItOff) {
    // The blast stands at z = 20. The first enemy is 4.99 m away and dies, the second is exactly 5
    // m away and lives.
    const Group near{{EnemyKind::kWalker, {4.99f, 0, 20}}, {EnemyKind::kWalker, {-5, 0, 20}}};
    Arena arena({.groups = {near}, .civilians = {{1, 0, 21}}, .barrels = {{0, 0, 20}}});
    arena.Freeze();
    for (int i = 0; i < 2; ++i)
        Enemy(i).Host().SetLocalPosition(Vec3(0));

    Fire(ActorKind::kEnemy, {0, 1.1f, 10}, {0, 1.1f, 20});
    RunFor(0.5f);
    EXPECT_TRUE(Barrel()->meshRoot->IsActive());

    Fire(ActorKind::kHero, {0, 1.1f, 10}, {0, 1.1f, 20});
    // This bullet starts one metre further back and arrives after the barrel has gone off. It must
    // not cause a second explosion.
    Fire(ActorKind::kHero, {0, 1.1f, 9}, {0, 1.1f, 20});
    RunFor(0.5f);
    EXPECT_TRUE(Enemy(0).isDie);
    EXPECT_FALSE(Enemy(1).isDie);
    EXPECT_EQ(Civilian().hp, Civilian().maxHp);

    const auto explosions = Level().effectRoot->GetAllBelow<GameEffect>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_TRUE(Near(explosions[0]->Host().Position(), {0, 0, 20}));
    // After its duration the effect must be back under the pool's hidden root.
    RunFor(explosions[0]->durationTime);
    EXPECT_EQ(explosions[0]->Host().Parent(), GameInstance::instance().HideRootContainer());
}

TEST(Bullet, AHitThatDoesNotCountNeverHoldsItUp) {
    // Far from the origin, rounding often leaves a bullet just short of the surface that it has hit.
    const Vec3 civilian{150.3f, 0, 170.7f};
    Arena arena({.civilians = {civilian}});
    // The fixed seed gives the same hundred shots in each run.
    RandomStream random(7);
    for (int shot = 0; shot < 100; ++shot) {
        // Picks a point up to 0.6 above the body's aim point and starts 5 m away from it in a
        // random level direction.
        const Vec3 at = Target::BodyOf(Civilian()).Point() + kUp * random.Float(0, 0.6f);
        Fire(ActorKind::kHero, at - Normalized({random.Float(-1, 1), 0, random.Float(-1, 1)}) * 5.0f, at);
    }
    RunFor(0.5f);
    const auto bullets = Level().effectRoot->GetAllBelow<zidanData>();
    ASSERT_EQ(bullets.size(), 100u);
    for (const Ref<zidanData>& bullet : bullets)
        EXPECT_GT(glm::distance(bullet->Host().Position(), civilian), 20);
    EXPECT_EQ(Civilian().hp, Civilian().maxHp);
}

TEST(Bullet, OneThatMeetsNothingIsPooledAndFliesItsFullTimeAgain) {
    Arena arena({.groups = {Walkers(1, 100)}});
    Fire(ActorKind::kHero, kUp * 3.0f, kUp * 4.0f);
    RunFor(4.9f);
    const Ref<zidanData> bullet = Level().effectRoot->GetAllBelow<zidanData>().at(0);
    // At about 100 m per second the bullet has climbed some 490 m after 4.9 s. The flight ends at
    // 5 s, so 0.3 s later it is no longer shown.
    EXPECT_NEAR(bullet->Host().Position().y, 490, 6);
    RunFor(0.3f);
    EXPECT_FALSE(IsShown(*bullet));

    // The timer of a flight that ended early must not end the next one.
    Fire(ActorKind::kHero, {5, 3, 0}, {5, 0, 0});
    RunFor(3);
    Fire(ActorKind::kHero, kUp * 3.0f, kUp * 4.0f);
    // That old timer would run out 2 s into this flight. At 4 s the same bullet, taken from the
    // pool again, must still be moving.
    RunFor(4);
    EXPECT_TRUE(bullet->isMove);
}

TEST(Bullet, AnEnemysPassesEnemiesAndACivilianShotInTheHeadIsNoHeadshotKill) {
    Arena arena({.groups = {Walkers(1, 12)}, .civilians = {{0, 0, 8}}});
    arena.Freeze();
    const Vec3 head = Target::HeadOf(Civilian()).Point();
    const Vec3 body = Target::BodyOf(Enemy()).Point();
    // The start lies behind the enemy, on the line from the civilian's head through the enemy's
    // body. The bullet therefore has to pass the enemy before it can reach the head.
    Fire(ActorKind::kEnemy, body + (body - head), head, std::numeric_limits<int>::max());
    RunFor(0.5f);
    EXPECT_EQ(Enemy().hp, Enemy().maxHp);
    EXPECT_TRUE(Civilian().isDie);

    PlayLevel(1);
    // Marks the death as a headshot by hand, so the count can stay at 0 only if civilians are left
    // out of it.
    Civilian().isBaoTouSiWang = true;
    Kill(Civilian());
    EXPECT_EQ(Level().baoTouCount, 0);
}

} // namespace
