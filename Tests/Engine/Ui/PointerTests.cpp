/*
 * Sends touches to one shared canvas and checks who hears of them, and in what order. The handler
 * components and the gesture subscribers add words to the shared g_heard, and TakeHeard returns
 * those words and empties the string for the next part. A touch that begins on an element goes to
 * that element, while one that begins on nothing becomes a gesture. Further tests look at
 * scrolling, toggles, scroll bars and debug buttons.
 */
#include "Engine/Input/Gestures.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/DebugGui.h"
#include "Engine/Ui/ScrollView.h"
#include "Tests/Engine/Ui/Stage.h"

using namespace Engine;
using namespace Testing;

namespace {

std::string g_heard;

void Hear(const std::string& what) {
    g_heard += (g_heard.empty() ? "" : " ") + what;
}

std::string TakeHeard() {
    return std::exchange(g_heard, {});
}

struct Presses : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { Hear(Host().name + ":down"); }
    void OnPointerUp(const PointerEvent&) override { Hear(Host().name + ":up"); }
    void OnPointerClick(const PointerEvent&) override { Hear(Host().name + ":click"); }
};

struct Drags : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
    void OnDrag(const PointerEvent& event) override { Hear(Concat("drag", event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { Hear("end"); }
};

struct Hovers : Component, PointerHandler {
    void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
    void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
    void OnSelect(const PointerEvent&) override { Hear("select"); }
};

// Screen points: the middle of the pad, the middle of the button, and a spot where no active
// element takes hits. The step is small, yet enough to begin a drag on the pad.
const Vec2 kPad{375, 100};
const Vec2 kButton{50, 950};
const Vec2 kNothing{375, 600};
const Vec2 kStep{2, 0};

class UiPointers : public Stage {
protected:
    UiPointers() {
        // The names must be registered before Build, because the JSON below refers to them.
        RegisterComponent<Presses>("Presses");
        RegisterComponent<Drags>("Drags");
        Build(R"(
            {"name": "crosshair", "Image": {}},
            {"name": "pad", "Rect": {"anchor": "bottom", "size": [200, 200]}, "Image": {"takesHits": true},
             "Presses": {}, "Drags": {}},
            {"name": "button", "Rect": {"anchor": "top-left", "size": [100, 100]}, "Button": {}, "Presses": {},
             "children": [{"name": "icon", "Image": {"takesHits": true}}]},
            {"name": "list", "Rect": {"anchor": "right", "size": [100, 200]}, "ScrollView": {"content": "#content"},
             "children": [{"name": "content", "Rect": {"anchor": "stretch-top", "size": [0, 600]},
                           "children": [{"name": "tile", "Button": {}, "Presses": {}}]}]},
            {"name": "controls", "active": false, "children": [
                {"name": "toggle", "Rect": {"size": [50, 50]}, "Toggle": {}},
                {"name": "bar", "Rect": {"at": [0, 200], "size": [200, 50]}, "ScrollBar": {}}]},
            {"name": "cover", "active": false, "Image": {"takesHits": true}})");
        Gestures::Subscribe(
            Gestures::Kind::TouchStart, +[](const Gesture*) { Hear("start"); });
        Gestures::Subscribe(
            Gestures::Kind::TouchHeld, +[](const Gesture* g) { Hear(Concat("held", g->delta.x)); });
        Gestures::Subscribe(
            Gestures::Kind::TouchUp, +[](const Gesture*) { Hear("lift"); });
        Gestures::Subscribe(
            Gestures::Kind::SimpleTap, +[](const Gesture*) { Hear("tap"); });
    }

    // Grows as the list is scrolled towards its end. The content is 600 high in a list of 200, so
    // it ends at 400.
    float Scrolled() const { return Find("content")->Get<Rect>()->AnchoredPosition().y; }
};

TEST_F(UiPointers, HitsGoToTheTopmostElementAsItIsDrawn) {
    EXPECT_EQ(Ui::HitTest(kButton), Find("icon"));
    EXPECT_EQ(Ui::HitTest({700, 500}), Find("tile"));
    EXPECT_FALSE(Ui::HitTest({700, 300})) << "clipped by the list";

    // The pad turns about its pivot at the middle of the lower screen edge, so it now covers x
    // from 175 to 375 and y up to 100.
    Find("pad")->SetLocalAngles({0, 0, 90});
    EXPECT_EQ(Ui::HitTest({200, 50}), Find("pad"));
    EXPECT_FALSE(Ui::HitTest({400, 50}));
    Find("pad")->SetLocalScale(Vec3(0));
    // This is the pad's own pivot, the one point where a pad shrunk to nothing would still lie.
    EXPECT_FALSE(Ui::HitTest({375, 0}));

    // Among canvases of equal order the later one is on top, until its sortingOrder is lowered.
    const Ref<Node> later = canvas->Clone();
    EXPECT_EQ(Ui::HitTest(kButton), later->FindDescendant("icon"));
    later->Get<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Ui::HitTest(kButton), Find("icon"));
}

TEST_F(UiPointers, AClickNeedsAReleaseOnAnInteractableButton) {
    Tap(kButton);
    EXPECT_EQ(TakeHeard(), "button:down button:up button:click");

    Down(kButton);
    Up(kNothing);
    Down(kButton);
    Input::CancelTouches();
    RunFrames();
    Find("button")->Get<Button>()->interactable = false;
    Tap(kButton);
    // Three presses without a click: released elsewhere, cancelled, and released on a button that
    // is not interactable. Each still gets its up.
    EXPECT_EQ(TakeHeard(), "button:down button:up button:down button:up button:down button:up");

    Find("button")->Add<Hovers>();
    // Puts the pointer on the tile first, so the press that follows has to report enter and select
    // anew.
    Tap({700, 500});
    TakeHeard();
    Down(kButton);
    Move(kNothing);
    EXPECT_EQ(TakeHeard(), "enter button:down select exit");
}

TEST_F(UiPointers, AButtonSwitchedOffUnderTheFingerDoesNotStayPressed) {
    const Ref<Button> button = Find("button")->Get<Button>();
    Down(kButton);
    EXPECT_EQ(button->Depression(), 1);
    button->SetEnabled(false);
    // The button is off when the finger lifts, so it has to let go of the press without hearing of
    // the release.
    Up(kButton);
    button->SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(button->Depression(), 0);
}

TEST_F(UiPointers, DragAndReleaseReachWhatWasPressed) {
    // Each of these would make a fresh hit test at the pad fail. The running press must go on all
    // the same, as the target was settled when the finger came down.
    const std::function<void(bool)> hindrances[] = {
        [&](bool on) { Find("pad")->Get<Image>()->takesHits = !on; },
        [&](bool on) { Find("pad")->SetActive(!on); },
        [&](bool on) { Find("cover")->SetActive(on); },
    };
    for (const auto& hinder : hindrances) {
        Down(kPad);
        hinder(true);
        Move(kPad + kStep);
        Up(kPad + kStep * 3.0f);
        // The finger goes to 2 and is released at 6, which gives drags of 2 and 4. A press that
        // became a drag ends without a click.
        EXPECT_EQ(TakeHeard(), "pad:down begin drag2 drag4 pad:up end");
        hinder(false);
    }

    Down(kPad);
    Find("pad")->Destroy();
    Up(kPad + kStep);
    EXPECT_EQ(TakeHeard(), "pad:down");
}

TEST_F(UiPointers, OnlyATouchOnNothingIsAGesture) {
    Tap(kNothing);
    EXPECT_EQ(TakeHeard(), "start lift tap");

    Down(kNothing);
    // This move and the next are reported as one: 2 and then -327 make the single held-325.
    // Crossing the button does not press it, and a cancelled touch lifts without a tap.
    Input::Push({Touch::Phase::Move, kNothing + kStep});
    Move(kButton);
    RunFrames();
    Input::CancelTouches();
    RunFrames(2);
    EXPECT_EQ(TakeHeard(), "start held0 held-325 held0 lift");

    Find("cover")->SetActive(true);
    Tap(kNothing);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(UiPointers, ASecondFingerPressesButtonsButNeverSteers) {
    Down(kPad);
    Tap(kPad, 1);
    Tap(kNothing, 1);
    Tap(kButton, 1);
    Down(kPad, 1);
    Up(kPad);
    Up(kPad + kStep, 1);
    // The second finger is heard on the button alone; on the pad and on nothing it is ignored,
    // even once the first has been lifted.
    EXPECT_EQ(TakeHeard(), "pad:down button:down button:up button:click pad:up pad:click");

    Down(kNothing);
    Tap(kPad, 1);
    Tap(kNothing, 1);
    EXPECT_EQ(TakeHeard(), "start held0 held0 held0");
}

TEST_F(UiPointers, DraggingAListScrollsItInsteadOfClicking) {
    Down({700, 420});
    Up({700, 425});
    // Five units are too few to scroll, so this is still a click.
    EXPECT_EQ(TakeHeard(), "tile:down tile:up tile:click");
    EXPECT_EQ(Scrolled(), 0);

    Down({700, 420});
    for (int y = 450; y <= 540; y += 30)
        Move({700, y});
    Up({700, 540});
    EXPECT_EQ(TakeHeard(), "tile:down tile:up");
    // The finger itself moved 120 units, so the list has already gone further than it was dragged.
    EXPECT_GT(Scrolled(), 120);
    RunFor(3);
    EXPECT_NEAR(Scrolled(), 400, 0.01f) << "flung to its end, and no further";

    // Content shorter than the list leaves nothing to scroll, so it has to return to the start.
    Find("content")->Get<Rect>()->SetSize({100, 50});
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(UiPointers, TogglesAndScrollBarsFollowTheFinger) {
    Find("controls")->SetActive(true);
    Find("toggle")->Get<Toggle>()->onChange.emplace_back(+[](bool on) { Hear(on ? "on" : "off"); });
    Tap({375, 500});
    Tap({375, 500});
    EXPECT_EQ(TakeHeard(), "on off");

    Down({325, 700});
    // The bar is 200 wide and begins at 275, so 325 is a quarter along. The release lies off the
    // bar and past its right end, and the value still follows, held at 1.
    EXPECT_FLOAT_EQ(Find("bar")->Get<Slider>()->value, 0.25f);
    Up({600, 100});
    EXPECT_EQ(Find("bar")->Get<Slider>()->value, 1);
}

TEST_F(UiPointers, ADebugButtonFiresOnceAndGoesWhenNoLongerAskedFor) {
    // Asks for both buttons in every frame it is enabled; a button that is not asked for is gone
    // after the next frame.
    struct Panel : Component {
        void OnFrame() override {
            for (const char* label : {"first", "second"})
                if (DebugGui::Button(label))
                    Hear(label);
        }
    };
    const Vec2 second{50, 765};
    const Ref<Panel> panel = canvas->Add<Panel>();
    RunFrames();
    Tap(second);
    // Further frames would log the label again if one tap counted more than once.
    RunFrames(2);
    EXPECT_EQ(TakeHeard(), "second");
    panel->SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(Ui::HitTest(second));
}

} // namespace
