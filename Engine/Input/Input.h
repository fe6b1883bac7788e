#pragma once

#include "Engine/Math/Math.h"

#include <string_view>
#include <vector>

namespace Engine {

struct Touch {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    /// In screen pixels from the bottom left.
    Vec2 position;
    int finger = 0;
};

/// What the window, or anything that stands in for a player, reports. The next frame acts on it, in order.
namespace Input {

void Push(const Touch& touch);
/// Cancels every finger that is down, as when the window loses the focus.
void CancelTouches();
/// Empties the queue.
std::vector<Touch> TakeTouches();

/// From -1 to 1; 0 for an axis that nothing has set. The keyboard sets "Horizontal" and "Vertical".
float Axis(std::string_view name);
void SetAxis(std::string_view name, float value);

} // namespace Input

} // namespace Engine
