/*
 * Builds small canvases from JSON, draws them offscreen and checks colours in the captured
 * picture. Draw renders a frame and stores the capture, and ColorAt and BoxAround read that stored
 * picture, so Draw has to be called again after each change. Points are given in canvas units from
 * the middle, on a canvas of 750 by 1000 units. The last test leaves drawing aside and feeds
 * malformed files to the sprite loader.
 */
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Offscreen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Rect.h"
#include "Engine/Ui/WorldText.h"
#include "Tests/Engine/Ui/Stage.h"

using namespace Engine;
using namespace Testing;

namespace {

const Vec3 kBlue{0, 0, 1};
const Vec3 kRed{1, 0, 0};
const Vec3 kWhite{1, 1, 1};

/// The screen has half a pixel to the unit.
class UiDrawing : public Stage {
protected:
    void SetUp() override { ASSERT_TRUE(Offscreen::Open(375, 500)); }

    void Draw() {
        FrameLoop::Draw();
        m_picture = Offscreen::Capture();
    }

    /// In canvas units from the middle.
    Vec3 ColorAt(Vec2 point) const { return m_picture.At(int(187.5f + point.x / 2), int(250 + point.y / 2)).ToVec4(); }

    /// In canvas units from the middle.
    Box BoxAround(Vec3 color) const {
        // The box begins inside out, so the first match sets both corners; without a match it is
        // returned that way, with a negative size. A step of two units from these odd and even
        // starts visits each pixel once.
        Box box{Vec2(1000), Vec2(-1000)};
        for (int y = -499; y < 500; y += 2)
            for (int x = -374; x < 375; x += 2)
                if (glm::distance(ColorAt({x, y}), color) < 0.2f)
                    box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x, y))};
        return box;
    }

private:
    Picture m_picture;
};

TEST_F(UiDrawing, ImagesAreSlicedFilledClippedAndBlended) {
    // The bar is 600 wide and starts at -300, so a fill of 0.25 ends at -150, between the points
    // at -160 and -140. The radial fill of 0.375 is 135 degrees clockwise from the top: (60, -40)
    // lies at about 124 degrees and is filled, (40, -60) at about 146 and is not. The circle stays
    // round in its 400 by 200 rect, with a radius of 100, so (120, 10) is outside it.
    Build(R"({"Image": {"color": "#0000FF"}},
        {"Rect": {"at": [0, 400], "size": [600, 100]}, "Image": {"sprite": "Sprites/Ui/panel", "color": "#FF0000"}},
        {"Rect": {"at": [0, 250], "size": [600, 40]}, "Image": {"sprite": "Sprites/Ui/pill", "fill": 0.25}},
        {"Rect": {"size": [400, 200]}, "Image": {"sprite": "Sprites/Ui/circle", "fill": 0.375, "fillMode": "radial"}},
        {"Rect": {"at": [0, -250], "size": [100, 100], "clip": true},
         "children": [{"Rect": {"size": [400, 400]}, "Image": {"color": "#FF000080"}}]},
        {"Rect": {"at": [200, -250], "range": 50}, "children": [{"Rect": {"at": [-45, 0], "size": [20, 20]}, "Image": {}},
                                                                {"Rect": {"at": [40, 40], "size": [20, 20]}, "Image": {}}]},
        {"Rect": {"at": [0, -400], "size": [100, 100]},
         "Image": {"sprite": "Sprites/Ui/circle", "overrideSprite": "Sprites/Ui/ring"}})");
    Draw();

    // The clip is 100 wide, so it ends between 45 and 55, and half transparent red over blue gives
    // (0.5, 0, 0.5). With a range of 50, the child 45 away is drawn and the one at (40, 40), about
    // 57 away, is not.
    const struct {
        const char* what;
        Vec2 point;
        Vec3 color;
    } cases[] = {
        {"the panel reaches its edge", {296, 400}, kRed},
        {"and no further", {304, 400}, kBlue},
        {"its corner is round", {297, 447}, kBlue},
        {"and not stretched", {270, 447}, kRed},
        {"the filled part of the bar", {-160, 250}, kWhite},
        {"its rest", {-140, 250}, kBlue},
        {"inside the sector", {60, -40}, kWhite},
        {"past the sector", {40, -60}, kBlue},
        {"the circle keeps its shape", {120, 10}, kBlue},
        {"inside the clip", {45, -250}, {0.5f, 0, 0.5f}},
        {"outside it", {55, -250}, kBlue},
        {"a child within range", {155, -250}, kWhite},
        {"one beyond it", {240, -210}, kBlue},
        {"the override's hole", {0, -400}, kBlue},
        {"its rim", {44, -400}, kWhite},
    };
    for (const auto& [what, point, color] : cases)
        EXPECT_TRUE(Near(ColorAt(point), color, 0.03f)) << what;
}

TEST_F(UiDrawing, CapitalsAreCentredInsideTheirOutline) {
    Build(R"({"Image": {"color": "#0000FF"}},
             {"Rect": {"at": [100, 200], "size": [400, 100]},
              "Text": {"text": "HOH", "size": 100, "outline": 8, "outlineColor": "#FF0000"}})");
    Draw();
    const Box letters = BoxAround(kWhite);
    EXPECT_TRUE(Near({letters.Center(), 0}, {100, 200, 0}, 3));
    // An outline of 8 on both sides makes the red box 16 larger each way. The tolerance allows for
    // pixels two units wide.
    EXPECT_TRUE(Near({BoxAround(kRed).Size() - letters.Size(), 0}, {16, 16, 0}, 4));
}

TEST_F(UiDrawing, ManyElementsShareADrawCallAndSurviveAFullAtlas) {
    Build(R"({"name": "dot", "Rect": {"size": [20, 20]}, "Image": {"sprite": "Sprites/Ui/circle", "color": "#FF0000"},
              "Text": {"text": "7", "color": "#FF0000"}})");
    // The first frame also warms the shaders up.
    Draw();
    Draw();
    const int calls = Renderer::Stats().drawCalls;
    for (int i = 0; i < 100; ++i)
        Find("dot")->Clone(canvas)->SetLocalPosition({i, -300, 0});
    Draw();
    // The copies use the same sprite, letter and colours, so a hundred more must fit into the
    // calls already made.
    EXPECT_EQ(Renderer::Stats().drawCalls, calls);

    // Each round asks for the circle at another large size. The checked point lies 400 from the
    // middle, well inside a radius of 950 or more, so it has to be red whatever room the atlas has
    // left.
    for (int size = 1900; size < 1920; size += 2) {
        Find("dot")->Get<Rect>()->SetSize(Vec2(size));
        Draw();
        ASSERT_TRUE(Near(ColorAt({0, 400}), kRed, 0.03f)) << size;
    }
}

TEST_F(UiDrawing, AModelLiesBetweenTheElementsBeforeAndAfterIt) {
    Build(R"({"Image": {"color": "#0000FF"}},
             {"Rect": {"at": [150, 200], "size": [300, 300]}, "ModelView": {},
              "children": [{"name": "figure", "layer": 5, "MeshRenderer": {"model": "Models/hero1"}}]},
             {"Rect": {"at": [150, 200], "size": [20, 20]}, "Image": {"color": "#FF0000"}})");
    Draw();
    // 30 units above the middle is clear of the red square, which reaches 10, so the figure itself
    // must hide the blue there.
    EXPECT_FALSE(Near(ColorAt({150, 230}), kBlue, 0.1f));
    EXPECT_TRUE(Near(ColorAt({150, 200}), kRed, 0.03f));
    EXPECT_TRUE(Near(ColorAt({10, 340}), kBlue, 0.03f)) << "the view has no ground of its own";
}

TEST_F(UiDrawing, ADamageNumberShowsAtItsWorldPointAndExpires) {
    Node::Create()->Add<Camera>();
    AddResource("Number.json", R"({"DamageNumber": {"color": "#FF0000", "size": 60}})");
    const Ref<DamageNumber> number = Resources::Load<Node>("Number")->Get<DamageNumber>();
    number->Spawn({4, 0, 20}, 158);
    number->Spawn({4, 0, -20}, 158);
    Draw();
    // Half the screen is 500 units and half the view angle 30 degrees, so 4 to the side at a depth
    // of 20 lands about 173 units from the middle. The second number is behind the camera; drawn
    // anywhere else, it would pull the centre of the red box away.
    const float ahead = 500 * 4 / (20 * std::tan(glm::radians(30.0f)));
    EXPECT_NEAR(BoxAround(kRed).Center().x, ahead, 10);

    RunFor(1);
    EXPECT_EQ(DamageNumber::ShownCount(), 0);
}

TEST(UiSprite, AMalformedFileIsOneLogLineAndNull) {
    const std::pair<std::string, std::string> files[] = {
        {"Empty.svg", ""},
        {"Cut.svg", R"(<svg width="8" height="8"><path d="M0 0h8)"},
        {"Border.svg", R"(<svg width="8" height="8" data-border="5 1 5 1"></svg>)"},
        {"Vast.svg", R"(<svg width="20000" height="20000"></svg>)"},
        {"Wide.svg", R"(<svg viewBox="0 0 3000 8" data-soft="true"></svg>)"},
        {"Short.png", "\x89PNG\r\n\x1A\n"},
    };
    // Names lose their extension because resources are loaded without one. The log capture is made
    // anew for each file, so one error per file is what counts.
    for (const auto& [name, bytes] : files) {
        AddResource(name, bytes);
        const LogCapture log;
        EXPECT_FALSE(Resources::Load<Sprite>(Split(name, '.')[0])) << name;
        EXPECT_EQ(log.errors.size(), 1u) << name;
    }
}

} // namespace
