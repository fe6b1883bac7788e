/*
 * Checks how JSON templates become trees of nodes, how references and bases are resolved, and how
 * failures are reported and counted. AddResource puts text into the store, and the tests load,
 * spawn or clone it by a path whose case does not matter. Link gives the templates fields of
 * several kinds, and the fixture's Pair holds two Links that refer to each other. The last test
 * reads table rows through the same ListFields scheme.
 */
#include "Engine/Resources/Model.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Table.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Support.h"

#include <fstream>

using namespace Engine;
using namespace Testing;

namespace {

struct Link : Component {
    struct Stop {
        Ref<Node> place;
        int wait = 0;
        void ListFields(FieldList& fields) { fields.Add("place", place).Add("wait", wait); }
    };

    void ListFields(FieldList& fields) override {
        fields.Add("other", other).Add("stops", stops).Add("prototype", prototype).Add("tint", tint);
    }
    // The other Link has to be set and its node active by now, so the flag stays false if hooks
    // run before the whole tree is ready.
    void OnCreate() override { wasWholeAtCreation = other && other->Host().IsActiveInHierarchy(); }

    Ref<Link> other;
    std::vector<Stop> stops;
    Ref<Node> prototype;
    Color tint;
    bool wasWholeAtCreation = false;
};

struct Row {
    std::string id, name;
    void ListFields(FieldList& fields) { fields.Add("id", id).Add("name", name); }
};

// In Pair, '#tip' names a node of the same tree, while a plain path such as 'test/SPARK' names a
// resource. The root and the tip refer to each other, so references can be resolved only once both
// exist.
class Templates : public testing::Test {
    void SetUp() override {
        RegisterComponent<Link>("Link");
        AddResource("Test/Spark.json", "{}");
        AddResource("Test/Pair.json", R"({
            "layer": 8, "position": [1, 2, 3],
            "Link": {"other": "#tip", "stops": [{"place": "#tip", "wait": 2}], "prototype": "test/SPARK"},
            "children": [{"name": "arm", "children": [{"name": "tip", "Link": {"other": "#Pair"}}]}]})");
    }
};

} // namespace

TEST_F(Templates, ACloneIsWholeBeforeItsHooksAndPointsIntoItself) {
    const Ref<Node> clone = Resources::Spawn("TEST/pair")->Clone();
    const Ref<Link> link = clone->Get<Link>();
    EXPECT_TRUE(link->wasWholeAtCreation);
    // References inside the tree lead to the clone's own nodes, not to those it was copied from.
    EXPECT_EQ(link->other, clone->FindDescendant("tip")->Get<Link>());
    EXPECT_EQ(link->other->other, link);
    EXPECT_EQ(link->stops.at(0).place, clone->FindDescendant("tip"));
    // The prototype lies outside the tree, so the clone shares the loaded one, which takes no part
    // in the active scene.
    EXPECT_EQ(link->prototype, Resources::Load<Node>("Test/Spark"));
    EXPECT_FALSE(Scene::FindActive("Spark"));
}

TEST_F(Templates, ABaseIsOverriddenFieldByField) {
    AddResource("Test/Two.json", R"({"children": [
        {"base": "Test/Pair"},
        {"base": "Test/Pair", "name": "second", "Link": {"tint": "#FF000080"}, "Link#2": {"enabled": false},
         "set": {"tip": {"position": [0, 1, 0]}}, "children": [{"name": "extra"}]}]})");
    const Ref<Node> two = Resources::Spawn("Test/Two");
    const Ref<Node> second = two->FindChild("second");
    EXPECT_EQ(second->layer, 8);
    EXPECT_EQ(second->Child(1)->name, "extra");
    EXPECT_EQ(second->Get<Link>()->tint, (Color{1, 0, 0, 128.0f / 255}));
    // The base has one Link, so 'Link#2' adds a second instead of changing the first.
    EXPECT_FALSE(second->Components()[1]->IsEnabled());
    // (0, 1, 0) under the base's (1, 2, 3) gives (1, 3, 3). The first child keeps (1, 2, 3), as
    // 'set' changes one use of the base and not the base itself.
    EXPECT_TRUE(Near(second->Get<Link>()->other->Host().Position(), {1, 3, 3}));
    EXPECT_TRUE(Near(two->Child(0)->Get<Link>()->other->Host().Position(), {1, 2, 3}));
}

TEST_F(Templates, AMistakeGivesOneLineThatNamesIt) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name": )", "expected JSON"},
        {R"({"note": )" + std::string(200'000, '[') + std::string(200'000, ']') + R"(, "tag": ""})", "nested"},
        {R"(7)", "expected an object"},
        {R"({"Lnik": {}})", "Lnik: unknown component"},
        {R"({"Link": {"othre": null}})", "Link.othre: unknown field"},
        {R"({"Link": {"stops": [{"wait": 1.5}]}})", "stops[0].wait: expected a whole number"},
        {R"({"Link": {"tint": "red"}})", "tint: expected a colour"},
        {R"({"Link": {"other": "#nobody"}})", "no object is named 'nobody'"},
        {R"({"Link": {"other": "Test/Spark"}})", "not of the kind"},
        {R"({"children": [{"position": [1, 2]}]})", "position: expected a list of 3 numbers"},
        {R"({"base": "Test/Pair", "set": {"leg": {}}})", "leg: the base has no object"},
        {R"({"base": "Test/Nothing"})", "Test/Nothing: there is no such resource"},
        {R"({"base": "Test/Bad"})", "refers back to itself"},
    };
    // Pair and the Spark it refers to are loaded before the count is taken; a case that uses them
    // would otherwise add objects that rightly stay.
    Resources::TryLoad("Test/Pair");
    const std::size_t objects = Object::LiveCount();
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(message);
        AddResource("Test/Bad.json", json);
        const LogCapture log;
        EXPECT_FALSE(Resources::TryLoad("Test/Bad"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.Count("Test/Bad") + log.Count(message), 2);
        // A failed load has to take its half-built nodes away again.
        EXPECT_EQ(Object::LiveCount(), objects);
    }
}

TEST_F(Templates, EveryLoadThatComesBackEmptyIsCountedOnceButAQuestionIsNot) {
    // The first child is sound and the second is not, so the failure comes from a load within a
    // load and still has to count once.
    AddResource("Test/Broken.json", R"({"children": [{"base": "Test/Pair"}, {"base": "Test/Nothing"}]})");
    AddResource("Test/Odd.xyz", "");
    using Form = Resources::Request::Form;
    const std::pair<const char*, bool (*)()> lost[] = {
        {"missing", [] { return bool(Resources::Load<Node>("Test/Nothing")); }},
        {"spawned missing", [] { return bool(Resources::Spawn("Test/Nothing")); }},
        {"requested missing", [] { return bool(Resources::Request("Test/Nothing").Result()); }},
        {"requested as text missing", [] { return bool(Resources::Request("Test/Nothing", Form::Text).Result()); }},
        {"another kind", [] { return bool(Resources::Load<Model>("Test/Spark")); }},
        {"of a kind that nothing reads", [] { return bool(Resources::Load<Model>("Test/Odd")); }},
        {"broken deep down", [] { return bool(Resources::Load<Node>("Test/Broken")); }},
        {"a question, of a broken one", [] { return bool(Resources::TryLoad("Test/Broken")); }},
        {"requested broken", [] { return bool(Resources::Request("Test/Broken").Result()); }},
    };
    const LogCapture log;
    for (const auto& [what, load] : lost) {
        const int before = Resources::FailedLoads();
        EXPECT_FALSE(load()) << what;
        EXPECT_EQ(Resources::FailedLoads(), before + 1) << what;
    }
    const int before = Resources::FailedLoads();
    // TryLoad asks whether a resource is there, so a missing one is an answer, while a broken one,
    // as above, counts as a failure.
    EXPECT_FALSE(Resources::TryLoad("Test/Nothing"));
    EXPECT_TRUE(Resources::Request("Test/Pair").Result());
    EXPECT_TRUE(Resources::Spawn("Test/Pair"));
    EXPECT_EQ(Resources::FailedLoads(), before);
}

TEST_F(Templates, NoPathLeavesTheStore) {
    // The file does exist, and the temporary stream closes it at the end of the statement, so what
    // gets refused is the path and not a missing file.
    std::ofstream(ScratchFolder() + "/Outside.json") << "{}";
    for (const std::string& path :
         {std::string("../Outside"), std::string("Test/../../Outside"), ScratchFolder() + "/Outside"}) {
        const LogCapture log;
        EXPECT_FALSE(Resources::TryLoad(path));
        EXPECT_EQ(log.Count(path), 1);
    }
}

TEST(Tables, ReadEveryValueAsTextOrFailAsAWhole) {
    TextFile table;
    table.text = R"([{"id": 7, "name": "a", "extra": "passed over"}, {"id": "8"}])";
    std::vector<Row> rows;
    // The vector may move its rows as it grows, so a FieldList is good only until the next row is
    // added.
    const auto addRow = [&rows] { return FieldList::Of(rows.emplace_back()); };
    ASSERT_TRUE(ReadTableRows(table, addRow));
    // The number 7 is read as text, 'extra' is skipped and the second row leaves its name empty,
    // so the parts join to '7a8'.
    EXPECT_EQ(rows.at(0).id + rows.at(0).name + rows.at(1).id + rows.at(1).name, "7a8");

    // A row without an id fails here, while a missing name was accepted above.
    for (const char* bad : {"", "null", "{}", "[1]", R"([{"name": "a"}])", R"([{"id": "1", "name": []}])"}) {
        const LogCapture log;
        table.text = bad;
        EXPECT_FALSE(ReadTableRows(table, addRow)) << bad;
        EXPECT_EQ(log.errors.size(), 1u) << bad;
    }
}
