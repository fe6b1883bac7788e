/*
 * Queues touches until the next frame takes them, and holds the axis values. Beside the queue it
 * tracks the last position of each finger that is down, which CancelTouches needs to end them.
 */
#include "Engine/Input/Input.h"

#include <map>
#include <string>
#include <utility>

namespace Engine::Input {
namespace {

std::vector<Touch> g_queue;
std::map<int, Vec2> g_fingersDown;
std::map<std::string, float, std::less<>> g_axes;

} // namespace

void Push(const Touch& touch) {
    // A move without a press, such as a hovering mouse, is queued but must not count as a finger
    // down.
    if (touch.phase == Touch::Phase::Up || touch.phase == Touch::Phase::Cancel)
        g_fingersDown.erase(touch.finger);
    else if (touch.phase == Touch::Phase::Down || g_fingersDown.contains(touch.finger))
        g_fingersDown[touch.finger] = touch.position;
    g_queue.push_back(touch);
}

void CancelTouches() {
    for (const auto& [finger, position] : std::exchange(g_fingersDown, {}))
        g_queue.push_back({Touch::Phase::Cancel, position, finger});
}

std::vector<Touch> TakeTouches() {
    return std::exchange(g_queue, {});
}

float Axis(std::string_view name) {
    const auto found = g_axes.find(name);
    return found == g_axes.end() ? 0 : found->second;
}

void SetAxis(std::string_view name, float value) {
    g_axes[std::string(name)] = value;
}

} // namespace Engine::Input
