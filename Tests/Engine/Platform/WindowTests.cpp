/*
 * Checks the window layer: the bars round the play area, the turning of SDL events into touches,
 * and how the main loop starts, fails and stops. Tests that depend on a video driver set or clear
 * SDL_VIDEODRIVER before SDL starts, because that variable picks the driver. Runs are ended by
 * SIGTERM, raised by a component or by the start callback.
 */
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowInput.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"
#include "Tests/Support/Support.h"

#include <csignal>

using namespace Engine;
using namespace Testing;

namespace {

class Terminator final : public Component {
public:
    void OnFrame() override {
        if (Time::Frame() == 3)
            std::raise(SIGTERM);
    }
};

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
}

} // namespace

TEST(Window, BarsKeepThePlayAreaBetweenItsWidestAndTallestShape) {
    // The play area is held between 3:4 and 3:7. 1920 by 1080 is too wide, so the area is 1080 * 3
    // / 4 = 810 wide with bars of (1920 - 810) / 2 = 555; 300 by 1000 is too tall, so it is 700
    // high with bars of 150.
    const struct {
        int width, height;
        SDL_Rect area;
    } cases[] = {{540, 960, {0, 0, 540, 960}}, {1920, 1080, {555, 0, 810, 1080}}, {300, 1000, {0, 150, 300, 700}}};
    for (const auto& [width, height, area] : cases) {
        const SDL_Rect actual = PlayArea(width, height);
        EXPECT_TRUE(SDL_RectEquals(&actual, &area)) << width << 'x' << height;
    }
}

TEST(Window, MouseAndFingersArriveAsSeparateTouchesInScreenPixels) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    WindowInput input;
    input.Resize({1000, 400}, {2000, 800});
    // 2^40 has zeros in its low 32 bits, so an id cut to 32 bits would be mixed up with finger 0.
    const SDL_FingerID far = SDL_FingerID(1) << 40;
    for (const SDL_Event& event : {
             // The first three events give no touch: motion with no button held, the right button,
             // and a click that SDL derives from a finger, which would count that finger twice.
             SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 1}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 400, .y = 100}},
             Finger(SDL_FINGERDOWN, 0, 0.5f, 1),
             Finger(SDL_FINGERDOWN, far, 0.5f, 0),
             Finger(SDL_FINGERUP, 0, 0.5f, 0.5f),
         })
        input.Handle(event);

    const std::vector<Touch> touches = Input::TakeTouches();
    ASSERT_EQ(touches.size(), 4u);
    // The window has 2 pixels to the point and its play area starts at x = 700, so the mouse lands
    // at 400 * 2 - 700 = 100 and, counted from the bottom, 800 - 100 * 2 = 600.
    EXPECT_EQ(touches[0].position, Vec2(100, 600));
    EXPECT_EQ(touches[1].position, Vec2(300, 0));
    EXPECT_NE(touches[1].finger, touches[0].finger);
    EXPECT_NE(touches[2].finger, touches[1].finger);
    EXPECT_EQ(touches[3].finger, touches[1].finger);
    EXPECT_EQ(touches[3].phase, Touch::Phase::Up);

    input.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    const std::vector<Touch> cancelled = Input::TakeTouches();
    ASSERT_FALSE(cancelled.empty());
    EXPECT_EQ(cancelled[0].phase, Touch::Phase::Cancel);
}

TEST(Window, WithoutADisplayItSaysSoAndFails) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(name);
    // A console with a graphics card is a display too.
    SDL_SetHint(SDL_HINT_KMSDRM_DEVICE_INDEX, "99");
    const LogCapture log;
    // Were a window to open after all, the signal would end the run with 0 and the check would
    // fail instead of hanging.
    EXPECT_NE(Window::Run("Test", [] { std::raise(SIGTERM); }), 0);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.Count("no display"), 1);
}

TEST(Window, WithoutOpenGlItSaysSoAndFails) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const LogCapture log;
    EXPECT_NE(Window::Run("Test", [] { std::raise(SIGTERM); }), 0);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.Count("no OpenGL ES 3"), 1);
}

TEST(WindowDrawing, RunsFramesUntilItIsToldToEnd) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Device::Display().runInBackground = true;
    EXPECT_EQ(Window::Run("Test", [] { Node::Create()->Add<Terminator>(); }), 0);
    EXPECT_EQ(Time::Frame(), 3u);
}
