/*
 * Starts tweens on nodes, runs frames for a set time and compares the result with a value worked
 * out by hand. The cases cover start values, easing, pausing, killing and the death of a target,
 * and then the component that plays a tween from its fields.
 */
#include "Engine/Scene/Time.h"
#include "Engine/Tween/TweenPlayer.h"
#include "Tests/Support/Support.h"

using namespace Engine;
using namespace Testing;

TEST(Tweens, EaseOutFromWhereTheNodeIsAfterTheDelay) {
    const Ref<Node> node = Node::Create();
    node->SetActive(false);
    int completions = 0;
    const Tween tween = Tweens::Move(node, {10, 0, 0}, 1).Delayed(0.5f).OnComplete({node, [&] { ++completions; }});
    RunFor(0.25f);
    node->SetPosition({2, 0, 0});
    RunFor(0.75f);
    // One second has passed, half of it delay, so the tween is half done. Easing out has covered
    // three quarters by then, from the place the node had after the delay: 2 + 8 * 0.75 = 8.
    EXPECT_TRUE(Near(node->Position(), {8, 0, 0}));
    RunFor(1);
    EXPECT_EQ(node->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    tween.Kill();
}

TEST(Tweens, ShapesOfTurnsAndJumps) {
    const Ref<Node> turner = Node::Create();
    turner->SetAngles({0, 350, 0});
    Tweens::Rotate(turner, {0, 30, 0}, 1).Eased(Ease::Linear);
    const Ref<Node> jumper = Node::Create();
    Tweens::Jump(jumper, {4, 2, 0}, 3, 1);
    RunFor(0.5f);
    // The turn takes the short way from 350 through 360 to 30, which is 40 degrees; half of it
    // ends at 370, or 10.
    EXPECT_TRUE(Near(turner->Angles(), {0, 10, 0}, 0.01f));
    // Halfway along, the straight line is at (2, 1), and the jump's height of 3 comes on top.
    EXPECT_TRUE(Near(jumper->Position(), {2, 4, 0}));
}

TEST(Tweens, APauseHoldsAllButRealTimeAndInstantOnes) {
    const Ref<Node> node = Node::Create();
    Time::SetScale(0);
    const Tween onGameTime = Tweens::Value(node, 0, 1, 0.1f);
    const Tween onRealTime = Tweens::Value(node, 0, 1, 0.1f).OnRealTime();
    // A tween without length still waits for the next frame to finish, and a pause does not hold
    // it.
    const Tween instant = Tweens::Value(node, 0, 1, 0);
    EXPECT_TRUE(instant.IsRunning());
    RunFrames();
    EXPECT_FALSE(instant.IsRunning());
    RunFor(1);
    EXPECT_TRUE(onGameTime.IsRunning());
    EXPECT_FALSE(onRealTime.IsRunning());
}

TEST(Tweens, KillingByTargetSparesChildrenAndValues) {
    const Ref<Node> node = Node::Create();
    const Tween first = Tweens::Scale(node, Vec3(2), 1);
    const Tween second = Tweens::Scale(node, Vec3(3), 1);
    const Tween child = Tweens::Scale(Node::Create("child", node), Vec3(2), 1);
    const Tween value = Tweens::Value(node, 0, 1, 1);
    RunFrames();
    EXPECT_TRUE(first.IsRunning() && second.IsRunning());
    Tweens::Kill(node);
    EXPECT_FALSE(first.IsRunning() || second.IsRunning());
    EXPECT_TRUE(child.IsRunning() && value.IsRunning());
}

TEST(Tweens, NothingRunsAfterATweenDestroysItsOwnTarget) {
    const Ref<Node> node = Node::Create();
    // No owner means this action cannot expire with the node, so only the tweens themselves can
    // keep it from running.
    const Action mustNotRun = Action::Unowned([] { ADD_FAILURE(); });
    Tweens::Move(node, kUp, 0).OnUpdate({node, [node] { node->Destroy(); }}).OnComplete(mustNotRun);
    Tweens::Value(node, 0, 1, 0.1f).OnUpdate(mustNotRun).OnComplete(mustNotRun);
    RunFor(1);
    EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST(TweenPlayer, RestartsWithoutCreepingAndRewinds) {
    const Ref<Node> node = Node::Create();
    node->SetLocalPosition({1, 0, 0});
    const Ref<TweenPlayer> player = node->Add<TweenPlayer>();
    player->kind = TweenPlayer::Kind::Move;
    player->to = {0, 4, 0};
    player->ease = Ease::Linear;
    player->passes = Tween::kForever;
    player->backAndForth = true;
    for (int restart = 0; restart < 3; ++restart) {
        player->Restart();
        RunFor(3.25f);
        // With passes of one second, 3.25 lies a quarter into the fourth, which runs backward: 4 *
        // 0.75 = 3. Were a restart to begin from the present place, y would climb each time.
        EXPECT_TRUE(Near(node->LocalPosition(), {1, 3, 0}));
    }
    player->Rewind();
    RunFor(0.5f);
    EXPECT_TRUE(Near(node->LocalPosition(), {1, 0, 0}));
}
