#pragma once

#include <string_view>

/// Immediate-mode buttons, in one column over everything else.
namespace Engine::DebugGui {

/// Shows the next button for this frame; true if it has just been clicked. Call it from a per-frame hook.
bool Button(std::string_view label);

/// For the layout pass: hides the buttons that this frame did not ask for.
void EndFrame();

} // namespace Engine::DebugGui
