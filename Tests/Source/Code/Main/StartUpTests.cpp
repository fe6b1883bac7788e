/*
 * Checks what start-up leaves behind: the scene's roots, the frame rate, the pool limits, and the
 * order of the update passes. It also checks that GameInstance looks a missing canvas up again on
 * each read, so a canvas made later is found.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Scene.h"
#include "Source/Code/Frame/GameObjectCache/GameObjectListCache.h"
#include "Source/Code/Utils/GameInstance.h"
#include "Tests/Source/Framework.h"
#include "Tests/Source/RunningGame.h"

using namespace Testing;

namespace {

TEST(StartUpTest, LeavesTheRootsTheSettingsAndThePoolLimitsInPlace) {
    const LogCapture log;
    OpenGame();
    std::string roots;
    for (const Ref<Node>& child : Scene::FindActive("ScenesRoot")->Children())
        roots += child->name + " ";
    // Compares names and order at once; the closing space comes from the loop, which adds one
    // after each name.
    EXPECT_EQ(roots, "CharacterGo EffectContainer ScenesContainer AudioContainer ");
    EXPECT_FALSE(GameInstance::instance().HideRootContainer()->IsActive());
    EXPECT_EQ(log.Count("未找到"), 0);
    EXPECT_EQ(Device::Display().targetFrameRate, 60);
    EXPECT_EQ(SaveStore::LoadText("holdpoint.save"), "holdpoint.save");
    EXPECT_EQ(ObjectCache<GameObjectCacheInfo>::maxSize, 500u);
    EXPECT_EQ(ObjectCache<GameObjectCacheInfo>::destroyDelay, 3600);
}

TEST(StartUpTest, TheThreePassesRunOncePerFrameHoweverLongItIs) {
    OpenGame();
    Journal journal;
    // Registered in another order than the expected update, late, fixed. A fixed pass driven by
    // elapsed time would skip the frame of 0.001 seconds and repeat in the one of 0.1.
    Tick::AddFixUpdate(journal.Note("F "));
    Tick::AddLateUpdate(journal.Note("L"));
    Tick::AddUpdate(journal.Note("U"));
    RunFrames(1, 0.001f);
    RunFrames(1, 0.1f);
    EXPECT_EQ(journal.text, "ULF ULF ");
}

TEST(StartUpTest, AMissingCanvasIsReportedAtEveryReadUntilItIsThere) {
    const LogCapture log;
    GameInstance& roots = GameInstance::instance();
    EXPECT_FALSE(roots.CanvasTopTransform());
    EXPECT_FALSE(roots.CanvasTopTransform());
    const Ref<Node> canvas = Node::Create("TopCanvas");
    EXPECT_EQ(roots.CanvasTopTransform(), canvas);
    // Two failed reads give two messages, and the read that succeeds adds none.
    EXPECT_EQ(log.Count("未找到 TopCanvas"), 2);
}

} // namespace
