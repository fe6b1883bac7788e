/*
 * Checks nodes, components, delegates, routines, transforms and clocks by driving frames and
 * reading what happened. A Probe logs its hooks into the shared g_calls and then runs the reaction
 * a test has set, which lets a test destroy or move nodes from inside a hook. TakeCalls returns
 * the log and empties it, so hooks caused by setup have to be taken out before the part that is
 * checked.
 */
#include "Engine/Scene/Delegate.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Tests/Support/Support.h"

#include <map>

using namespace Engine;
using namespace Testing;

namespace {

std::string g_calls;

/// Writes each hook into g_calls, then does what the test has set for that hook.
struct Probe : Component {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The log is written before the reaction, so hooks set off by a reaction land after the one
    // that caused them. Without the contains check, indexing a missing key would add an empty
    // function, and calling that throws.
    void Note(const std::string& hook) {
        g_calls += hook + " ";
        if (reactions.contains(hook))
            reactions[hook]();
    }
    void Ping() { Note("ping"); }
    void Pong() { Note("pong"); }

    // The first pass runs inside StartRoutine; each further one needs half a second of game time.
    Routine Count() {
        for (;;) {
            Note("routine");
            co_await GameSeconds(0.5f);
        }
    }

    std::map<std::string, std::function<void()>> reactions;
};

// The node is hidden before the probe is added, which holds back even the create hook until a test
// has set its reactions.
Ref<Probe> HiddenProbe() {
    const Ref<Node> node = Node::Create();
    node->SetActive(false);
    return node->Add<Probe>();
}

std::string TakeCalls() {
    return std::exchange(g_calls, {});
}

} // namespace

TEST(Lifecycle, HooksRunInOrderAndOnlyWhileActive) {
    const Ref<Node> node = HiddenProbe()->Host();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "");
    node->SetActive(true);
    RunFrames(1, 0.05f);
    EXPECT_EQ(TakeCalls(), "create enable start step step step frame ");
    // A hidden parent disables the node, and leaving that parent enables it again. No frame runs
    // between leaving and Destroy, so nothing else is logged there.
    node->SetParent(HiddenProbe()->Host());
    RunFrames();
    node->SetParent(nullptr);
    node->Destroy();
    EXPECT_EQ(TakeCalls(), "disable enable disable destroy ");
}

TEST(Lifecycle, ANodeMayBeDestroyedFromAnyOfItsOwnHooks) {
    for (const char* hook : {"create", "enable", "start", "step", "frame", "routine", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const std::size_t objects = Object::LiveCount();
        const Ref<Probe> probe = HiddenProbe();
        const Ref<Node> node = probe->Host();
        const Ref<Node> parent = Node::Create();
        node->SetParent(parent);
        // Destroying the parent takes the node with it while the node's own hook is still running.
        probe->reactions[hook] = [parent] { parent->Destroy(); };
        node->SetActive(true);
        RunFrames(2, 0.02f);
        // A Ref turns false once its object is destroyed, so these steps run just for hooks that
        // have not fired yet.
        if (probe)
            probe->StartRoutine(probe->Count());
        if (node)
            node->Destroy();

        EXPECT_FALSE(parent || node || probe);
        EXPECT_TRUE(TakeCalls().ends_with("destroy "));
        // Longer than the routine's half second wait, so a routine that outlived its node would
        // show in the log.
        RunFor(1);
        EXPECT_EQ(TakeCalls(), "");
        EXPECT_LE(Object::LiveCount(), objects + 1); // The scene's root is made on first use.
    }
}

TEST(Lifecycle, ANodeDestroyedWhileItsParentIsBeingHiddenIsStillDisabled) {
    const Ref<Node> parent = Node::Create();
    const Ref<Node> child = Node::Create("child", parent);
    parent->Add<Probe>()->reactions["disable"] = [child] { child->Destroy(); };
    child->Add<Probe>();
    TakeCalls();
    // The parent's disable comes first and destroys the child halfway through the hiding; the
    // child still gets its own disable before destroy.
    parent->SetActive(false);
    EXPECT_EQ(TakeCalls(), "disable disable destroy ");
}

TEST(Lifecycle, AChildTakenOutOfADyingTreeLivesOn) {
    const Ref<Node> parent = Node::Create();
    const Ref<Node> child = Node::Create("child", parent);
    parent->Add<Probe>()->reactions["destroy"] = [child] { child->SetParent(nullptr); };
    child->Add<Probe>();
    TakeCalls();
    parent->Destroy();
    // Both are disabled, then the parent's destroy hook moves the child to the top level, where it
    // is enabled instead of destroyed.
    EXPECT_EQ(TakeCalls(), "disable disable destroy enable ");
    EXPECT_TRUE(child);
}

TEST(Lifecycle, AFaultIsCountedAndTheFrameGoesOn) {
    const Ref<Node> gone = Node::Create();
    gone->Destroy();
    Node::Create()->Add<Probe>()->reactions["frame"] = [gone] { gone->SetActive(true); };
    Node::Create()->Add<Probe>(); // Takes over the freed slot, which must not revive the old handle.
    TakeCalls();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "start start frame frame ");
    ExpectFaults(1);
}

TEST(Delegates, CompareByTargetAndMethodAndExpireWithTheirOwner) {
    const Ref<Probe> a = HiddenProbe();
    const Action ping(a, &Probe::Ping);
    EXPECT_EQ(ping, Action(a, &Probe::Ping));
    EXPECT_NE(ping, Action(a, &Probe::Pong));
    EXPECT_NE(ping, Action(HiddenProbe(), &Probe::Ping));

    const Action lambda(a, [] { g_calls += "lambda "; });
    ping();
    lambda();
    a->Host().Destroy();
    RunFrames();
    ping();
    lambda();
    EXPECT_EQ(TakeCalls(), "ping lambda ");
}

TEST(Routines, WaitOnGameTimeAndStopWithTheirNode) {
    const Ref<Probe> probe = Node::Create()->Add<Probe>();
    int passes = 0;
    probe->reactions["routine"] = [&passes] { ++passes; };
    const Routine routine = probe->StartRoutine(probe->Count());
    EXPECT_EQ(passes, 1);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(passes, 1);
    Time::SetScale(1);
    RunFor(0.6f);
    EXPECT_EQ(passes, 2);

    // Hiding ends the routine for good; showing the node again does not resume it.
    probe->Host().SetActive(false);
    probe->Host().SetActive(true);
    RunFor(1);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST(Transforms, FollowTheirParentsEvenWhileHidden) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> child = Node::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(child->Position(), {0, 0, 1}));
    parent->SetActive(false);
    parent->SetLocalAngles({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    // A quarter turn about y carries the child's z offset of 1 to x, and the scale of 2 doubles
    // it.
    EXPECT_TRUE(Near(child->Position(), {2, 0, 0}));
    EXPECT_FALSE(Scene::FindActive("child"));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    // Leaving the parent keeps the world placement, so the parent's turn and scale move into the
    // child's own local values.
    child->SetParent(nullptr);
    EXPECT_TRUE(Near(child->LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3(2)));
    EXPECT_TRUE(Near(child->Forward(), kRight));
    EXPECT_EQ(Scene::FindActive("child"), child);
}

TEST(Clocks, AStalledFrameOwesOnlyAFewSteps) {
    EXPECT_LE(Time::Advance(30), 5);
    // The real clock takes all 30 seconds, while the game clock moves on by just 0.1.
    EXPECT_EQ(Time::Real(), 30);
    EXPECT_EQ(Time::Game(), 0.1f);
}
