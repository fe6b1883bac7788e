/*
 * Provides a render target without a visible window. Open makes a hidden 1 by 1 window for the
 * sake of its OpenGL context, then points the screen at a framebuffer of the requested size.
 * Capture reads the screen back, so Open has to succeed first.
 */
#include "Engine/Platform/Offscreen.h"

#include "Engine/Platform/GlWindow.h"
#include "Engine/Render/Gl.h"
#include "Engine/Scene/Screen.h"

#include <memory>

namespace Engine::Offscreen {

bool Open(int width, int height) {
    // With a context already there, only the framebuffer is replaced, which is how a later call
    // resizes the screen.
    if (!Gl::IsReady()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing reads events here, so a signal has to end the process by itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!GlWindow::ConnectDisplay() || !GlWindow::Open("", 1, 1, SDL_WINDOW_HIDDEN))
            return false;
    }
    static std::unique_ptr<Gl::Framebuffer> screen;
    screen = std::make_unique<Gl::Framebuffer>(width, height);
    Gl::SetScreen(screen->Name(), 0, 0);
    Screen::SetSize(width, height);
    return true;
}

void Finish() {
    glFinish();
}

Picture Capture() {
    Picture picture{Screen::Width(), Screen::Height()};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t(picture.width) * 4;
    picture.pixels.resize(std::size_t(rowBytes * picture.height));
    Gl::BindScreen();
    // OpenGL counts rows from the bottom. At height 4, y = 0 reads row 3, so the picture is stored
    // top row first.
    for (int y = 0; y < picture.height; ++y)
        glReadPixels(0, picture.height - 1 - y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data() + y * rowBytes);
    return picture;
}

} // namespace Engine::Offscreen
