/*
 * Checks the helpers for nodes, layers, directions, angles, times, parsing and limited arithmetic.
 * Most tests build a few bare nodes or pass plain values, without starting the game. The expected
 * results are worked out by hand and lean on edge cases: no parent, no camera, a zero vector,
 * numbers out of range.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Ui/Canvas.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Utils/GameLayer.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/Code/Utils/Saturating.h"
#include "Tests/Support/Support.h"

#include <algorithm>
#include <climits>

using namespace GameUtils;
using namespace Testing;

namespace {

TEST(GameUtilsTest, SetParentResetsTheTransformUnlessTheParentIsNoUse) {
    const Ref<Node> parent = Node::Create();
    const Ref<Node> child = Node::Create();
    parent->SetPosition({1, 2, 3});
    child->SetLocalScale(Vec3(4));
    child->SetLocalAngles({0, 90, 0});
    // A node as its own parent, or no parent at all, is turned down before anything changes, so
    // the child stays active although false is passed.
    SetParent(child, child, false);
    SetParent(child, nullptr, false);
    EXPECT_TRUE(child->IsActive());

    SetParent(child, parent, false);
    EXPECT_FALSE(child->IsActive());
    // Forward is (0, 0, 1), so a reset child under a parent at (1, 2, 3) puts it at (1, 2, 4). The
    // old scale of 4 or the quarter turn would land it elsewhere.
    EXPECT_TRUE(Near(child->ToWorld(kForward), {1, 2, 4}));
}

TEST(GameUtilsTest, LayersAndTagsReachChildrenOnlyWhenAsked) {
    const Ref<Node> parent = Node::Create();
    SetLayer(parent, SpriteLayerEnum::Sprite);
    EXPECT_EQ(1 << parent->layer, Fralk::Engine::Layer::GameLayer::instance().LayerMask());
    const Ref<Node> original = Node::Create();
    Node::Create("part", original);

    const Ref<Node> clone = AddChild(original, parent, Vec3(2), {1, 0, 0}, {0, 90, 0});
    const Ref<Node> part = FindChildByName(parent, "part");
    // The clone stands at x = 1, is scaled by 2 and turned a quarter to the right, so forward
    // becomes (2, 0, 0) and ends at (3, 0, 0).
    EXPECT_TRUE(Near(part->ToWorld(kForward), {3, 0, 0}));
    SetTag(clone, "prop");
    EXPECT_EQ(std::pair(clone->layer, clone->tag), std::pair(7, std::string("prop")));
    // The part keeps layer 0 and no tag, because the clone alone was changed; the calls after this
    // reach down to it.
    EXPECT_EQ(std::pair(part->layer, part->tag), std::pair(0, std::string()));
    SetLayerFromParent(clone);
    SetTag(clone, "prop", true);
    EXPECT_EQ(std::pair(part->layer, part->tag), std::pair(7, std::string("prop")));
}

TEST(GameUtilsTest, ParticlesAreSortedJustOverTheirCanvas) {
    const LogCapture log;
    const Ref<Node> panel = Node::Create("panel", Node::Create());
    const Ref<ParticleEmitter> sparks = Node::Create("sparks", panel)->Add<ParticleEmitter>();
    // No canvas stands above the panel yet, so this call only logs. With the canvas at order 10,
    // the second call puts the sparks at 11.
    SetUIEffectLayer(panel, nullptr);
    EXPECT_EQ(log.Count("panel父级没有Canvas"), 1);
    panel->Parent()->Add<Canvas>()->sortingOrder = 10;
    SetUIEffectLayer(panel, nullptr);
    EXPECT_EQ(sparks->sortingOrder, 11);
}

TEST(GameUtilsTest, TheMovementAxesFollowTheCameraOnTheGround) {
    EXPECT_TRUE(Near(OnGetJoyStickDirVector(), {}));
    Input::SetAxis("Vertical", 1);
    EXPECT_TRUE(Near(OnGetJoyStickDirVector(), kForward));

    const Ref<Node> camera = Node::Create();
    // The camera looks 30 degrees down and to the right. On the ground its forward is the world's
    // right and its right is the world's back, so both axes together give right minus forward; the
    // tilt must not shorten either.
    camera->SetAngles({30, 90, 0});
    CameraManager::instance().SetMainCameraTran(camera);
    Input::SetAxis("Horizontal", 1);
    EXPECT_TRUE(Near(OnGetJoyStickDirVector(), Normalized(kRight - kForward)));
}

TEST(GameUtilsTest, AnglesTurnClockwiseSeenFromAbove) {
    // The direction is the angle read on a clock face: 90 points right, 180 down, 360 up. No turn
    // at all counts as 360, not 0, and so does the zero vector.
    const struct {
        Vec3 to;
        float angle;
        Vec3 direction;
    } cases[] = {
        {kRight, 90, kRight}, {-kForward, 180, -kUp}, {-kRight, 270, -kRight}, {kForward, 360, kUp}, {{}, 360, kUp}};
    for (const auto& c : cases) {
        EXPECT_NEAR(GetAngle_360(kForward, c.to), c.angle, 1e-3f);
        EXPECT_TRUE(Near(GetAngleDirection(kForward, c.to), c.direction));
    }
    // The vectors are taken as positions: from (0, 0, 1) to (-1, 5, 2) is one step left and one
    // forward, 45 degrees to the left. The height is ignored, as in the distance below, where 3
    // and 4 make 5.
    EXPECT_NEAR(GetAngle(kForward, {-1, 5, 2}, true), -45, 1e-3f);
    EXPECT_EQ(XOZDistance({0, 5, 0}, {3, -2, 4}), 5);
}

TEST(GameUtilsTest, FormatsTimes) {
    // One field shows only the seconds left over: 3670 is 1 hour, 1 minute and 10 seconds and
    // reads 10. Two fields show 65 as minutes and seconds but 86400 as hours and minutes, where 24
    // hours do not wrap to 0. A count of 4 gives an empty text.
    const struct {
        int seconds;
        const char* format;
        int shown;
        const char* text;
    } cases[] = {{3725, "{0}:{1}:{2}", 3, "01:02:05"},
                 {65, "{0}:{1}", 2, "01:05"},
                 {3670, "{0}", 1, "10"},
                 {65, "{0}", 4, ""},
                 {86400, "{0}:{1}", 2, "24:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetTimeFormatString(c.seconds, c.format, c.shown), c.text);

    // The function works in local time, so the zone is fixed first, and tzset makes the C library
    // take it up. The stamps are in milliseconds.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(GetTimeStringByJavaTime(981173106000, true), "2001-02-03 04:05");
    EXPECT_EQ(GetTimeStringByJavaTime(981173106000), "02-03-2001");
}

TEST(GameUtilsTest, TextThatIsNoValueOfTheTypeReadsAsZero) {
    // Spaces and a plus sign are allowed around a number. 2147483648 is one more than an int holds
    // and reads as 0 instead of wrapping.
    const std::pair<const char*, int> cases[] = {{" +12 ", 12}, {"-3", -3}, {"", 0},
                                                 {" ", 0},      {"1.5", 0}, {"2147483648", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(GetIntFromString(text), number) << text;
    EXPECT_EQ(GetByteFromString("256"), 0);
    EXPECT_EQ(GetUIntFromString("-1"), 0u);
    EXPECT_TRUE(GetBoolFromString("True"));
    EXPECT_EQ(GetStringToList("1;;3;"), (std::vector{1, 3}));
    EXPECT_EQ(SetTextLinefeed("a\\n\\nb"), "a\n\nb");
}

TEST(GameUtilsTest, GetRandomDrawsNoPositionTwice) {
    const std::vector numbers{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(std::ranges::is_permutation(GetRandom(numbers, 6).value(), numbers));
    // Seven cannot be drawn from six positions without a repeat, so no value comes back.
    EXPECT_FALSE(GetRandom(numbers, 7));
}

TEST(SaturatingTest, StopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
    // Clamped before the conversion, as casting a double beyond the range of int is undefined in
    // C++. Within the range, the fraction is cut toward zero.
    EXPECT_EQ(SaturatingTruncate(1e20), INT_MAX);
    EXPECT_EQ(SaturatingTruncate(-2.9), -2);
}

} // namespace
