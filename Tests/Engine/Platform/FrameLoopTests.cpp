/*
 * Fixes the order in which one frame serves input, components, routines, tweens and animation, and
 * how requests and faults behave across frames. Witness appends a word to one string whenever it
 * is called, so the string shows the order.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tween/Tween.h"
#include "Tests/Support/Support.h"

using namespace Engine;
using namespace Testing;

namespace {

struct Witness : Component {
    void OnStart() override { calls += "start "; }
    void OnPhysicsStep() override { calls += "step "; }
    void OnFrame() override { calls += "frame "; }

    Routine WaitAFrame() {
        co_await NextFrame();
        calls += "routine ";
    }

    Action Noting(const char* call) {
        return {this, [this, call] { calls += call; }};
    }

    std::string calls;
};

} // namespace

TEST(FrameLoop, ServicesTakeTheirTurnsInOrder) {
    const Ref<Node> node = Node::Create();
    const Ref<Witness> witness = node->Add<Witness>();
    Clip blink;
    // The clip, the tween of no length, the routine and the touch all fall due within the single
    // frame of 0.03 s, so only the loop decides their order. That frame holds exactly one physics
    // step.
    blink.length = 0.01f;
    node->Add<Animator>()->Play(blink)->onEnd = witness->Noting("clip ");
    Tweens::Value(node, 0, 1, 0).OnComplete(witness->Noting("tween "));
    witness->StartRoutine(witness->WaitAFrame());
    Gestures::Subscribe(Gestures::Kind::TouchStart, {node, [witness](const Gesture*) { witness->calls += "touch "; }});
    Input::Push({Touch::Phase::Down});
    RunFrames(1, 0.03f);
    EXPECT_EQ(witness->calls, "touch start step frame routine tween clip ");
}

TEST(FrameLoop, ARequestCompletesOnALaterFrameEvenWhenItsResourceIsLoaded) {
    AddResource("Test/Empty.json", "{}");
    const Ref<Node> loaded = Resources::Load<Node>("Test/Empty");
    // The path differs in case only and must still lead to the node already loaded.
    const Resources::Request request("test/EMPTY");
    EXPECT_FALSE(request.IsDone());
    RunFrames();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result(), *loaded);
}

TEST(FrameLoop, ATweenThatThrowsIsOneFaultAndOthersGoOn) {
    const Ref<Node> node = Node::Create();
    const Tween faulty = Tweens::Value(node, 0, 1, 1).OnUpdate({node, ThrowNullRef});
    Tweens::Move(node, kUp, 0.1f);
    RunFor(0.2f);
    EXPECT_FALSE(faulty.IsRunning());
    EXPECT_EQ(node->Position(), kUp);
    // The tween throws on its first update and is stopped, so later frames add no second fault.
    ExpectFaults(1);
}
