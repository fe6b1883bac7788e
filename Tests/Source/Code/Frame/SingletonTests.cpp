/*
 * Checks the life of three kinds of singleton: a plain object that refuses a second copy and
 * starts afresh after Dispose, a component that is rebuilt after its node is destroyed, and a
 * routine host that throws until it is given a node.
 */
#include "Engine/Scene/Scene.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/SdkManager.h"
#include "Tests/Source/Framework.h"

using namespace Testing;

namespace {

TEST(SingletonTest, ThereIsOneUntilItIsDisposed) {
    GameData::instance().levelId = 7;
    EXPECT_EQ(MessageOf([] { GameData second; }), "GameData单例！");
    EXPECT_EQ(GameData::instance().levelId, 7);
    GameData::instance().Dispose();
    EXPECT_EQ(GameData::instance().levelId, 0);
}

TEST(SingletonTest, AComponentSingletonIsMadeAgainOnceDestroyed) {
    SdkManager::GetSingleton().isTest = false;
    EXPECT_FALSE(SdkManager::GetSingleton().isTest);
    // Destroying the node discards the changed flag with it, so the next access finds the default,
    // true.
    Scene::FindActive("SdkManager")->Destroy();
    EXPECT_TRUE(SdkManager::GetSingleton().isTest);
}

TEST(SingletonTest, TheRoutineHostRefusesUseBeforeItIsSetUp) {
    EXPECT_EQ(MessageOf([] { CoroutineManager::instance(); }), "需要初始化或者卸载早了!");
    EXPECT_EQ(MessageOf([] { CoroutineManager::Init(nullptr); }), "初始化携程管理器需要GameObject参数不为空!");
}

} // namespace
