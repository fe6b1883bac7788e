/*
 * Runs the game in a real window. Run connects the display, opens the window, sets the screen's
 * size and only then loads the game, so that loading can already read that size. Each pass of the
 * loop then takes events, applies settings, refits the screen, updates, draws, finishes and sleeps
 * until the frame's deadline. One WindowInput receives the events and is told the window's size on
 * each refit.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Platform/Device.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/GlWindow.h"
#include "Engine/Platform/WindowInput.h"
#include "Engine/Render/Gl.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Scene/Strings.h"

#include <chrono>
#include <thread>

namespace Engine::Window {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// What a title bar may need of a display that is too low for the whole window.
constexpr int kFrameHeight = 48;
// The window can be shrunk to a quarter of its normal size, 135 by 240.
constexpr int kSmallestShare = 4;
constexpr int kIdleMilliseconds = 100;

SDL_Window* Open(const std::string& title) {
    SDL_Rect display{};
    const bool isLow = SDL_GetDisplayUsableBounds(0, &display) == 0 && display.h < kHeight;
    // On a display with a usable height of 768, the height becomes 768 - 48 = 720 and the width
    // 720 * 540 / 960 = 405, which keeps the 9:16 shape.
    const int height = isLow ? display.h - kFrameHeight : kHeight;
    SDL_Window* window = GlWindow::Open(title.c_str(), height * kWidth / kHeight, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) {
        SDL_SetWindowMinimumSize(window, kWidth / kSmallestShare, kHeight / kSmallestShare);
        SDL_GL_SetSwapInterval(1);
    }
    return window;
}

/// Returns whether there are bars beside the screen.
bool FitScreen(SDL_Window* window, WindowInput& input) {
    // The two sizes differ on a high-density display. Input needs both, while the play area is
    // worked out in pixels.
    SDL_Point size;
    SDL_Point pixels;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    input.Resize({size.x, size.y}, {pixels.x, pixels.y});
    const SDL_Rect area = PlayArea(pixels.x, pixels.y);
    Screen::SetSize(area.w, area.h);
    Gl::SetScreen(0, area.x, area.y);
    return area.w < pixels.x || area.h < pixels.y;
}

void ApplySettings(const Device::Settings& settings) {
    if (settings.neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    const Device::Rotations& allowed = settings.rotations;
    const std::string names =
        Concat(allowed.portrait ? "Portrait " : "", allowed.portraitUpsideDown ? "PortraitUpsideDown " : "",
               allowed.landscapeLeft ? "LandscapeLeft " : "", allowed.landscapeRight ? "LandscapeRight " : "");
    // SDL expects the names separated by spaces, hence the space that ends each one.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, names.c_str());
}

/// Returns false once the game has been asked to end.
bool PumpEvents(WindowInput& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        input.Handle(event);
    }
    return true;
}

void Present(SDL_Window* window, bool hasBars) {
    // Bars lie outside the play area, so they are cleared here over the whole window. A scissor
    // left on from earlier drawing would limit the clear.
    if (hasBars) {
        Gl::BindScreen();
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    FrameLoop::Draw();
    SDL_GL_SwapWindow(window);
}

void RunFrames(SDL_Window* window, WindowInput& input) {
    const Device::Settings& settings = Device::Display();
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (PumpEvents(input)) {
        const Uint32 flags = SDL_GetWindowFlags(window);
        // Without focus the loop idles, waking on an event or after 100 ms. The null argument
        // leaves that event in the queue for PumpEvents, and resetting `previous` keeps the idle
        // time out of the next frame's length.
        if (!settings.runInBackground && !(flags & SDL_WINDOW_INPUT_FOCUS)) {
            SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
            previous = Clock::now();
            continue;
        }
        ApplySettings(settings);
        const bool hasBars = FitScreen(window, input);

        const Clock::time_point now = Clock::now();
        FrameLoop::Update(std::chrono::duration<float>(now - previous).count());
        previous = now;
        // A minimised window that gets this far still has its Update and Finish; only the drawing
        // is skipped.
        if (!(flags & SDL_WINDOW_MINIMIZED))
            Present(window, hasBars);
        FrameLoop::Finish();

        // A target of 0 or less counts as 1, which avoids a division by zero. A target of 30 gives
        // about 33.3 ms.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(settings.targetFrameRate, 1);
        // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace

int Run(const std::string& title, const std::function<void()>& load) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* window = GlWindow::ConnectDisplay() ? Open(title) : nullptr;
    if (!window)
        return EXIT_FAILURE;
    WindowInput input;
    FitScreen(window, input);
    load();
    RunFrames(window, input);
    GlWindow::Close();
    return EXIT_SUCCESS;
}

} // namespace Engine::Window
