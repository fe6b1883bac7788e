#include "Engine/Input/Input.h"

#include <map>
#include <string>
#include <utility>

namespace Engine::Input {
namespace {

std::vector<Touch> queue;
std::map<int, Vec2> fingersDown;
std::map<std::string, float, std::less<>> axes;

} // namespace

void Push(const Touch& touch) {
    if (touch.phase == Touch::Phase::Up || touch.phase == Touch::Phase::Cancel)
        fingersDown.erase(touch.finger);
    else if (touch.phase == Touch::Phase::Down || fingersDown.contains(touch.finger))
        fingersDown[touch.finger] = touch.position;
    queue.push_back(touch);
}

void CancelTouches() {
    for (const auto& [finger, position] : std::exchange(fingersDown, {}))
        queue.push_back({Touch::Phase::Cancel, position, finger});
}

std::vector<Touch> TakeTouches() {
    return std::exchange(queue, {});
}

float Axis(std::string_view name) {
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : found->second;
}

void SetAxis(std::string_view name, float value) {
    axes[std::string(name)] = value;
}

} // namespace Engine::Input
