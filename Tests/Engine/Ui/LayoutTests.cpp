/*
 * Checks where rects, layouts and text end up, mostly by comparing the area an element covers with
 * corners worked out by hand. Covers takes screen coordinates from the lower left, on a screen of
 * 750 by 1000 until a test resizes it. Elements come from JSON, and are then moved, cloned, given
 * another parent or switched off to see that their anchors still hold. The text tests at the end
 * build a TextBlock directly and need no stage.
 */
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/TextBlock.h"
#include "Tests/Engine/Ui/Stage.h"

using namespace Engine;
using namespace Testing;

using UiLayout = Stage;

TEST_F(UiLayout, AnchorsHoldOnHiddenElementsAndFollowTheScreen) {
    Build(R"({"active": false, "children": [
        {"name": "corner", "Rect": {"anchor": "top-left", "at": [20, -60], "size": [100, 80]}},
        {"name": "point", "Rect": {"anchor": [0.5, 0.24], "size": [300, 100]}},
        {"name": "menu", "Rect": {"anchor": "stretch-bottom", "size": [0, 150], "margin": [10, 0, 30, 0]}, "children": [
            {"name": "tab", "Rect": {"anchor": [0.5, 0, 1, 1], "margin": [8, 0, 0, 0]}},
            {"name": "badge", "Rect": {"anchor": "top-right", "pivot": [0.5, 0.5], "size": [20, 20]}}]}]})");
    EXPECT_TRUE(Covers("corner", {{20, 860}, {120, 940}}));
    EXPECT_TRUE(Covers("point", {{225, 190}, {525, 290}}));
    // The menu runs from 10 to 720, its margins taken off. The tab is anchored to the right half,
    // which begins at 365, and its own margin of 8 moves that to 373.
    EXPECT_TRUE(Covers("tab", {{373, 0}, {720, 150}}));
    EXPECT_TRUE(Covers("badge", {{710, 140}, {730, 160}}));

    // Half the width halves the scale, which makes the canvas 1600 units high. The corner's top is
    // then (1600 - 60) / 2 = 770.
    Screen::SetSize(375, 800);
    EXPECT_TRUE(Covers("corner", {{10, 730}, {60, 770}}));
    EXPECT_TRUE(Covers("point", {{112.5f, 167}, {262.5f, 217}}));
    EXPECT_TRUE(Covers("menu", {{5, 0}, {360, 75}}));
}

TEST_F(UiLayout, LocalAndAnchoredPositionsAreOnePlace) {
    Build(R"({"name": "box", "Rect": {"size": [200, 100]}},
             {"name": "dot", "active": false, "Rect": {"anchor": "top", "at": [5, -10], "size": [20, 20]}})");
    const Ref<Node> dot = Find("dot");
    const auto anchored = [](Ref<Node> node) { return Vec3(node->Get<Rect>()->AnchoredPosition(), 0); };
    // Local positions count from the parent's middle and anchored ones from the anchor. The top
    // lies 500 above the middle, so -10 becomes 490.
    EXPECT_TRUE(Near(dot->LocalPosition(), {5, 490, 0}));
    dot->Get<Rect>()->SetAnchoredPosition({0, -100});
    EXPECT_TRUE(Near(dot->LocalPosition(), {0, 400, 0}));
    dot->SetLocalPosition({7, 300, 0});
    EXPECT_TRUE(Near(anchored(dot), {7, -200, 0}));
    // The box is 100 high, so its top is only 50 above its middle: the same anchored -200 gives
    // -150.
    EXPECT_TRUE(Near(dot->Clone(Find("box"))->LocalPosition(), {7, -150, 0})) << "a clone keeps to its anchor";

    // The position set after the move must survive activation and a frame, whichever parent the
    // clone had first. Zero in the middle of the box is -50 from its top.
    for (const Ref<Node>& firstParent : {Ref<Node>(), canvas, Find("box")}) {
        const Ref<Node> clone = dot->Clone(firstParent);
        clone->SetParent(Find("box"));
        clone->SetLocalPosition({0, 0, 0});
        clone->SetActive(true);
        RunFrames();
        EXPECT_TRUE(Near(clone->LocalPosition(), {0, 0, 0}));
        EXPECT_TRUE(Near(anchored(clone), {0, -50, 0}));
    }
}

TEST_F(UiLayout, AScreenSpawnedOutsideTheCanvasFindsItsAnchorsInside) {
    Build("");
    AddResource("Page.json", R"({"children": [{"name": "close", "Rect": {"anchor": "top-right", "size": [50, 50]}}]})");
    // Keeping local values leaves the anchors to be worked out against the canvas, since the page
    // had no parent when it was spawned.
    Resources::Spawn("Page")->SetParent(canvas, Node::Keep::Local);
    EXPECT_TRUE(Covers("close", {{700, 950}, {750, 1000}}));
}

TEST_F(UiLayout, LayoutsPlaceActiveChildrenUntilSwitchedOff) {
    AddResource("Tile.json", R"({"Rect": {"anchor": "top", "size": [100, 40]}})");
    Build(R"(
        {"name": "column", "Rect": {"anchor": "stretch-top"},
         "ColumnLayout": {"spacing": 10, "padding": [0, 7, 0, 5], "fit": true}, "children": [
            {"base": "Tile"}, {"base": "Tile", "active": false}, {"base": "Tile", "name": "second"}]},
        {"Rect": {"anchor": "stretch-bottom", "size": [0, 100]}, "RowLayout": {"spacing": 20, "align": 0.5},
         "children": [{"base": "Tile"}, {"base": "Tile", "name": "right"}]},
        {"Rect": {"size": [400, 400]}, "GridLayout": {"columns": 2, "spacing": 10},
         "children": [{"base": "Tile"}, {"base": "Tile"}, {"base": "Tile", "name": "third"}]})");
    // The hidden tile takes no room, so the fitted height is 40 + 10 + 40 plus paddings of 7 below
    // and 5 above: 102, down to 898.
    EXPECT_TRUE(Covers("column", {{0, 898}, {750, 1000}}));
    EXPECT_TRUE(Covers("second", {{325, 905}, {425, 945}}));
    // Two tiles and the gap make 220, centred in 750 from 265, so the second begins at 385.
    EXPECT_TRUE(Covers("right", {{385, 30}, {485, 70}}));
    EXPECT_TRUE(Covers("third", {{270, 610}, {370, 650}}));

    Find("column")->Get<Layout>()->SetEnabled(false);
    Find("second")->SetLocalPosition({0, -300, 0});
    RunFrames();
    // A layout still at work would have put the tile back within the frame.
    EXPECT_TRUE(Covers("second", {{325, 660}, {425, 700}}));
}

TEST(UiText, ColourTagsAreTakenOutAndBrokenOnesShown) {
    const TextBlock block({"1><color=#FFC451>2</color>关", 30});
    // The lone bracket is a letter like any other; only the two whole tags vanish.
    ASSERT_EQ(block.letters.size(), 4u);
    EXPECT_EQ(block.letters[2].color, Color::Hex(0xFFC451));
    EXPECT_FALSE(block.letters[3].color);
    EXPECT_EQ(block.letters[3].code, U'关');
    for (const std::string broken : {"<color=#FFC", "<color=#12345>", "</color>"})
        EXPECT_EQ(TextBlock({broken, 30}).letters.size(), broken.size());
}

TEST(UiText, LongTextShrinksOrWrapsIntoItsRoom) {
    const auto set = [](Text::Fit fit) { return TextBlock({"HOLD THE POINT", 40, {160, 200}, Align::Left, fit}); };
    EXPECT_GT(set(Text::Fit::Overflow).extent.x, 250);

    const TextBlock shrunk = set(Text::Fit::Shrink);
    EXPECT_NEAR(shrunk.extent.x, 155, 5);
    EXPECT_EQ(shrunk.letters.back().position.y, shrunk.letters.front().position.y);

    const TextBlock wrapped = set(Text::Fit::Wrap);
    EXPECT_EQ(wrapped.size, 40);
    EXPECT_LE(wrapped.extent.x, 160);
    // Spaces have no entry in letters, so index 7 is the P of POINT. The room is 160 wide and
    // measured from its middle, which puts its left edge at -80.
    EXPECT_EQ(wrapped.letters[7].position.x, -80) << "the last word begins a line";
    EXPECT_FLOAT_EQ(wrapped.letters[7].position.y, -wrapped.extent.y / 2);
}
