/*
 * Plays short hand-made clips on a two-bone model and compares the root bone with positions worked
 * out from their keys. The fixture holds the model, clips and node that the tests share. Each test
 * starts playbacks, lets frames run, then reads bones, the skinning palette or a following node.
 */
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"
#include "Tests/Support/Support.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A root that the clips slide along x and turn, with a hand one metre before it.
struct Animators : testing::Test {
    // Between its keys the root stands at x = 4t, so positions give the clip's time directly. The
    // track "absent" matches no bone, and playing must put up with it.
    Animators() {
        model.bones = {{"root"}, {"hand", 0, kForward, {}, Compose(-kForward, {}, Vec3(1))}};
        animator->model = model;
        for (Clip* clip : {&slide, &cycle}) {
            clip->length = 1;
            clip->tracks = {{"absent"}, {"root", {{0, 1}, {Vec3(0), {4, 0, 0}}}}};
        }
        cycle.loop = true;
        turned.length = 1;
        turned.tracks = {{"root", {{0}, {{0, 8, 0}}}, {{0}, {FromEuler({0, 90, 0})}}}};
    }

    Vec3 Root() const { return animator->Bones()[0].position; }

    Model model;
    Clip slide, cycle, turned;
    Ref<Node> node = Node::Create();
    Ref<Animator> animator = node->Add<Animator>();
};

} // namespace

TEST_F(Animators, AClipHoldsOrLoopsAndEndsOnceInGameTime) {
    Time::SetScale(0.5f);
    // Speed 2 at time scale 0.5 advances the clip one second per second run, so 0.95 s gives x =
    // 3.8. After 2.25 s the first clip holds at 4, while the loop is at 0.25, x = 1, having
    // wrapped twice but ended once.
    for (const auto& [clip, finalX] : {std::pair(&slide, 4.0f), std::pair(&cycle, 1.0f)}) {
        int ends = 0;
        const Ref<Playback> playback = animator->Play(clip, 0);
        playback->speed = 2;
        playback->onEnd = {node, [&] { ++ends; }};
        RunFor(0.95f);
        EXPECT_TRUE(Near(Root(), {3.8f, 0, 0}));
        EXPECT_EQ(ends, 0);
        RunFor(0.1f);
        EXPECT_EQ(ends, 1);
        RunFor(1.2f);
        EXPECT_TRUE(Near(Root(), {finalX, 0, 0}));
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Animators, AnotherClipCancelsTheEndAndLeavesTheOldHandleHarmless) {
    const Ref<Playback> first = animator->Play(slide);
    first->onEnd = {node, [] { ADD_FAILURE(); }};
    animator->Play(turned);
    RunFor(2);
    first->speed = 5;
    first->onEnd = {node, [] { ADD_FAILURE(); }};
    RunFor(1);
    EXPECT_TRUE(Near(Root(), {0, 8, 0}));

    // Playing the clip again reuses its handle but resets it: x = 2 after 0.5 s shows speed 1, not
    // 5, and the last run passes the end without calling the failing onEnd.
    EXPECT_EQ(animator->Play(slide), first);
    RunFor(0.5f);
    EXPECT_TRUE(Near(Root(), {2, 0, 0}));
    first->time = 0.25f;
    EXPECT_TRUE(Near(Root(), {1, 0, 0}));
    RunFor(1);
}

TEST_F(Animators, FadesNeverJumpEvenWhenInterrupted) {
    animator->Play(slide)->speed = 0;
    animator->Play(turned, 0.2f);
    RunFor(0.1f);
    EXPECT_TRUE(Near(Root(), {0, 4, 0}));
    // The new fade starts from the blended pose at y = 4, not from either clip, so half of it
    // gives y = 2.
    animator->Play(slide, 0.2f)->speed = 0;
    EXPECT_TRUE(Near(Root(), {0, 4, 0}));
    RunFor(0.1f);
    EXPECT_TRUE(Near(Root(), {0, 2, 0}));
    RunFor(0.2f);
    EXPECT_TRUE(Near(Root(), Vec3(0)));
}

TEST_F(Animators, PlaybackSurvivesDeactivationAndItsEndMayDestroyTheFigure) {
    node->SetActive(false);
    animator->Play(slide)->onEnd = {node, [figure = node] { figure->Destroy(); }};
    node->SetActive(true);
    RunFor(0.25f);
    node->SetActive(false);
    RunFor(3);
    node->SetActive(true);
    RunFor(0.25f);
    // Only the two active quarters of a second count, hence 4 * 0.5 = 2.
    EXPECT_TRUE(Near(Root(), {2, 0, 0}));
    RunFor(0.6f);
    EXPECT_FALSE(node);
}

TEST_F(Animators, SkinAndFollowersMoveWithTheBones) {
    const Ref<Node> grip = Node::Create("grip", node);
    grip->SetActive(false);
    grip->Add<BoneFollower>()->bone = "hand";
    grip->SetActive(true);
    const Ref<Node> gun = Node::Create("gun", grip);
    node->SetLocalScale(Vec3(2));
    animator->Play(turned);
    RunFrames();
    // The point lies 0.5 before the hand, which the turned root carries to (1, 8, 0). The palette
    // leaves out the node's scale; the gun's world position doubles with it.
    EXPECT_TRUE(Near(animator->Palette()[1] * Vec4(0, 0, 1.5f, 1), {1.5f, 8, 0}));
    EXPECT_TRUE(Near(gun->Position(), {2, 16, 0}));
    EXPECT_TRUE(Near(gun->Forward(), kRight));
}
