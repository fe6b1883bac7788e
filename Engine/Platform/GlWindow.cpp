#include "Engine/Platform/GlWindow.h"

#include "Engine/Render/Gl.h"
#include "Engine/Scene/Log.h"

#include <cstdlib>

namespace Engine::GlWindow {
namespace {

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void StopDrawing() {
    if (Gl::IsReady())
        glFinish();
    Gl::SetReady(false);
}

} // namespace

bool ConnectDisplay() {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool chosen = wanted && *wanted;
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Asked for a compositor that is not there, Wayland's library prints a complaint of its own.
    if (!chosen && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && (chosen || !ShowsNothing(SDL_GetCurrentVideoDriver())))
        return true;
    Log::Error("There is no display to open a window on.");
    return false;
}

SDL_Window* Open(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The format of the world's own target, so that it can be resolved straight into the window.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The world has a target of its own, and the interface needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    g_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL);
    g_context = g_window ? SDL_GL_CreateContext(g_window) : nullptr;
    if (!g_context) {
        Log::Error("There is no OpenGL ES 3 driver to draw with (", SDL_GetError(), ").");
        Close();
        return nullptr;
    }
    Gl::SetReady(true);
    // Assets are destroyed after the driver has shut itself down, and must not call it then.
    std::atexit(StopDrawing);
    return g_window;
}

void Close() {
    StopDrawing();
    if (g_context)
        SDL_GL_DeleteContext(g_context);
    if (g_window)
        SDL_DestroyWindow(g_window);
    g_context = nullptr;
    g_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine::GlWindow
