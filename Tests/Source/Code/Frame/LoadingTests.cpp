/*
 * Checks asset loading, the pool of parked nodes and the JSON tables. The fixture starts the
 * framework, adds one resource and gathers the loader's answers in results. Answers from a parked
 * node come at once and those from a resource come in later frames, so the tests look at results
 * both before and after running frames. The log capture shows which failures were reported.
 */
#include "Engine/Scene/Scene.h"
#include "Source/Code/Frame/GameObjectCache/GameObjectPoolMangger.h"
#include "Source/Code/Frame/ResourcesLoad/ResLoad.h"
#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Utils/GameInstance.h"
#include "Tests/Source/Framework.h"

using namespace Testing;

namespace {

struct LoadingTest : testing::Test {
    LogCapture log;
    GameObjectPoolMangger& pool = GameObjectPoolMangger::instance();
    std::vector<Ref<Object>> results;

    LoadingTest() {
        StartFramework();
        AddResource("Things/box.json", R"({"name": "box"})");
    }

    // The 42 travels through the loader as the untyped parameter, and the receiver checks that it
    // comes back unchanged. The receiver writes to this fixture and has no owner that could end it
    // earlier.
    void Load(const std::string& path, bool isClone = true) {
        const auto receive = [this](const std::string&, Ref<Object> obj, const std::any& parameter) {
            EXPECT_EQ(std::any_cast<int>(parameter), 42);
            results.push_back(obj);
        };
        ResLoad::instance().LoadAssetBundle(path, ResHelper::OnResNodeLoadOver::Unowned(receive), 42, isClone);
    }

    // Puts a node into the pool without any load. Its name tells it apart from a node built from
    // the resource, which is called "box".
    Ref<Node> Park(const std::string& path) {
        const Ref<Node> node = Node::Create("parked");
        pool.Recycle(path, node);
        return node;
    }
};

TEST_F(LoadingTest, EveryLoadAnswersExactlyOnce) {
    // A missing path logs two errors when a clone is asked for and one when it is not. A sound
    // asked for as a clone answers with null but logs nothing.
    const struct {
        const char* path;
        bool isClone, answersAtOnce, found;
        std::size_t errors;
    } cases[] = {
        {"Things/box", true, false, true, 0},      {"Things/none", true, false, false, 2},
        {"Things/none", false, false, false, 1},   {"", true, true, false, 1},
        {"Audio/akmShot1", false, false, true, 0}, {"Audio/akmShot1", true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Concat(c.path, c.isClone ? " cloned" : ""));
        // The cases share one fixture, so answers and errors of the last case must go first.
        results.clear();
        log.errors.clear();
        Load(c.path, c.isClone);
        // No frame has run yet. In this table the empty path alone is answered inside the call.
        EXPECT_EQ(!results.empty(), c.answersAtOnce);
        // Three frames leave time for the late answer, and also for a wrong second one to show up.
        RunFrames(3);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(bool(results[0]), c.found);
        EXPECT_EQ(log.errors.size(), c.errors);
    }
}

TEST_F(LoadingTest, ALoadWhoseReceiverIsGoneLeavesNothingBehind) {
    const Ref<Node> receiver = Node::Create();
    // The receiver owns the callback. Once it is destroyed before the load is done, the callback
    // must stay silent and no clone may be left in the scene.
    ResLoad::instance().LoadAssetBundle("Things/box", {receiver, [](auto&&...) { ADD_FAILURE(); }});
    receiver->Destroy();
    RunFrames(3);
    EXPECT_FALSE(Scene::FindActive("box"));
}

TEST_F(LoadingTest, ParkedNodesComeBackAtOnceOldestFirstAndOnlyOnce) {
    const Ref<Node> first = Park("Things/box");
    const Ref<Node> second = Park("Things/box");
    // Parking the same node twice must not store it twice, or the third load below would get it
    // again.
    pool.Recycle("Things/box", first);
    EXPECT_EQ(first->Parent(), GameInstance::instance().HideRootContainer());
    EXPECT_FALSE(first->IsActive());

    // The first two loads empty the pool. The third gets a new node copied from a parked one,
    // hence the name "parked" and not "box".
    for (int i = 0; i < 3; ++i)
        Load("Things/box", false);
    // Paths are case-sensitive: this one finds no pool and is not answered at once, so the count
    // stays at three.
    Load("things/box");
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], first);
    EXPECT_EQ(results[1], second);
    EXPECT_NE(results[2], first);
    EXPECT_EQ(results[2].As<Node>()->name, "parked");
}

TEST_F(LoadingTest, APoolOutlivesItsTemplateOnlyIfAnotherNodeIsParked) {
    const Ref<Node> original = Park("Things/box");
    original->Destroy();
    const Ref<Node> heir = Park("Things/box");
    Load("Things/box");
    EXPECT_EQ(results.at(0), heir);

    // Now nothing is left to copy from, so the load goes back to the resource and needs frames to
    // answer.
    heir->Destroy();
    Load("Things/box");
    RunFrames(2);
    EXPECT_EQ(results.at(1).As<Node>()->name, "box");
}

TEST_F(LoadingTest, ThePoolIsLimitedInNumberAndInGameTime) {
    pool.SetMaxSize(2);
    pool.SetDestroyDelay(3);
    // The limit of 2 counts nodes over all paths: a, b and b make three, so the one parked first
    // is destroyed at the third parking.
    const Ref<Node> evicted = Park("a");
    const Ref<Node> older = Park("b");
    RunFor(2);
    const Ref<Node> younger = Park("b");
    EXPECT_FALSE(evicted);

    // Ten seconds at scale zero must not age the nodes. Afterwards the older one has been parked
    // for 2 + 2 = 4 game seconds, over the delay of 3, and the younger one for 2.
    Time::SetScale(0);
    RunFor(10);
    EXPECT_TRUE(older);
    Time::SetScale(1);
    RunFor(2);
    EXPECT_FALSE(older);
    EXPECT_TRUE(younger);
}

TEST_F(LoadingTest, ATableKeepsItsOrderAndTheFirstRowOfEachId) {
    // Ids are compared as text, so "07" and "7" are two rows. The second "9" is dropped, which
    // leaves a, b and d, and the number 7 finds d, not b.
    LoadTable<NameJsonData>(
        R"([{"id": "9", "name": "a"}, {"id": "07", "name": "b"}, {"id": "9", "name": "c"}, {"id": "7", "name": "d"}])");
    const JsonManager& tables = JsonManager::instance();
    std::string names;
    for (const NameJsonData* row : tables.GetJsonAllList<NameJsonData>())
        names += row->name;
    EXPECT_EQ(names, "abd");
    EXPECT_EQ(tables.GetJson<NameJsonData>(7)->name, "d");
    EXPECT_EQ(tables.GetJson<NameJsonData>(8), nullptr);
    EXPECT_EQ(log.Count("重复json NameJsonData   id9"), 1);
    EXPECT_EQ(log.Count("没有找到json数据type NameJsonData  id 8"), 1);
}

TEST_F(LoadingTest, TablesThatFailStillCountTowardsCompletion) {
    AddResource("Config/broken.json", "[{");
    AddResource("Config/idless.json", R"([{"name": "a"}])");
    AddResource("Config/empty.json", "[]");
    Journal journal;
    JsonManager& tables = JsonManager::instance();
    // Set before the tables are added. It must run once for the whole batch, not once for each
    // table.
    tables.LoadCallback = journal.Note("done");
    const char* const names[] = {"broken", "idless", "empty", "missing"};
    for (const char* name : names)
        tables.AddJson<NameJsonData>(name);
    RunFrames(3);
    EXPECT_EQ(journal.text, "done");
    for (const char* name : names)
        EXPECT_TRUE(tables.GetJsonAllList<NameJsonData>(name).empty()) << name;
}

} // namespace
