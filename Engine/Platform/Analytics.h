#pragma once

#include <string_view>

/// Reports are log lines; nothing leaves the device.
namespace Engine::Analytics {

void LevelStarted(std::string_view level);
void LevelFinished(int score);

} // namespace Engine::Analytics
