#pragma once

#include <functional>
#include <string>

namespace Engine::Window {

/// Opens the window, calls `load` and runs frames until the window is closed or the process is told to end. Returns the
/// exit status: 0, or 1 after one log line when there is no display or no OpenGL ES 3. FrameLoop::Start comes first.
int Run(const std::string& title, const std::function<void()>& load);

} // namespace Engine::Window
