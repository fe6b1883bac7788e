/*
 * Checks small scene components, each on nodes built for the test. Time is moved on by hand, and
 * the effects are watched through the state of the nodes, a callback or the camera's size.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Screen.h"
#include "Source/Code/Game/Common/CameraAdaptation.h"
#include "Source/Code/Game/Common/ContactTriggerComp.h"
#include "Source/Code/Game/Common/GameEffect.h"
#include "Source/Code/Game/Common/SceneRandom.h"
#include "Tests/Source/Framework.h"

#include <algorithm>

using namespace Testing;

namespace {

TEST(GameEffectTest, ReturnsToThePoolOnRealTimeCountedFromItsLastShowing) {
    StartFramework();
    // With game time stopped, only real time can bring the effect back to the pool.
    Time::SetScale(0);
    // An effect without a path has no pool to go to and must stay live.
    const Ref<GameEffect> pathless = Node::Create()->Add<GameEffect>();
    const Ref<GameEffect> effect = Node::Create()->Add<GameEffect>();
    effect->path = "effect/test";
    RunFor(0.7f);
    // Showing it again restarts the count: after 1.4 s in all it has been visible for just 0.7 s
    // and is still live. Another 0.4 s makes 1.1 s, which is past its time.
    effect->Host().SetActive(false);
    effect->Host().SetActive(true);
    RunFor(0.7f);
    EXPECT_TRUE(effect->IsLive());
    RunFor(0.4f);
    EXPECT_FALSE(effect->IsLive());
    EXPECT_TRUE(pathless->IsLive());
}

TEST(ContactTriggerTest, ReportsWhatEntersAndLeaves) {
    Journal journal;
    const Ref<Node> zone = Node::Create();
    // Kept inactive until the collider is a trigger and the callback is set, so no contact can be
    // reported half set up.
    zone->SetActive(false);
    zone->Add<BoxCollider>()->isTrigger = true;
    zone->Add<ContactTriggerComp>()->SetContactTriggerCallback({&journal, [&](int layer, bool isEnter, Ref<Node> go) {
                                                                    journal.text +=
                                                                        Concat(go->name, layer, isEnter ? "+" : "-");
                                                                }});
    zone->SetActive(true);
    const Ref<Node> ball = Node::Create("ball");
    ball->layer = 8;
    ball->Add<SphereCollider>();
    RunFor(0.1f);
    ball->SetPosition({5, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(journal.text, "ball8+ball8-");
}

TEST(SceneRandomTest, ShowsExactlyOneAlternative) {
    const Ref<SceneRandom> choice = Node::Create()->Add<SceneRandom>();
    choice->list = {Node::Create(), Node::Create(), Node::Create()};
    RunFrames();
    // The choice is random, so the test counts the active nodes instead of naming one.
    EXPECT_EQ(std::ranges::count_if(choice->list, [](const Ref<Node>& node) { return node->IsActive(); }), 1);
}

TEST(CameraAdaptationTest, WidensOnlyOnNarrowScreens) {
    // At a width of 900 the size stays at 8 up to a height of 1600. Beyond that it grows with the
    // height: 8 * 1950 / 1600 = 9.75.
    const std::pair<int, float> heightAndSize[] = {{1200, 8}, {1600, 8}, {1950, 9.75f}};
    for (const auto& [height, size] : heightAndSize) {
        Screen::SetSize(900, height);
        const Ref<Camera> camera = Node::Create()->Add<Camera>();
        camera->orthographicSize = 8;
        camera->Host().Add<CameraAdaptation>();
        RunFrames();
        EXPECT_FLOAT_EQ(camera->orthographicSize, size) << height;
    }
}

} // namespace
