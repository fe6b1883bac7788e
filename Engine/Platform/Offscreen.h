#pragma once

#include "Engine/Render/Picture.h"

/// A screen that needs no display, for tests and tools. Once it is open, FrameLoop::Draw draws on it.
namespace Engine::Offscreen {

/// Also sets the screen's size; a later call resizes it. False, after one log line, without OpenGL ES 3.
bool Open(int width, int height);

/// Waits until all that was asked for has been drawn.
void Finish();
/// What was drawn last.
Picture Capture();

} // namespace Engine::Offscreen
