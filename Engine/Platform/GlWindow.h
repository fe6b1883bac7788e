#pragma once

// Private to this folder.

#include <SDL.h>

/// The one window of a process, shown or not, and its OpenGL ES 3 context.
namespace Engine::GlWindow {

/// Starts the video driver. False, after one log line, when there is no display; a driver that shows nothing counts as
/// one only where it was asked for by name.
bool ConnectDisplay();
/// Null, after one log line, when there is no OpenGL ES 3.
SDL_Window* Open(const char* title, int width, int height, Uint32 flags);
void Close();

} // namespace Engine::GlWindow
