/*
 * Turns each progress report into one informational log line and keeps no state between calls.
 */
#include "Engine/Platform/Analytics.h"

#include "Engine/Scene/Log.h"

namespace Engine::Analytics {

void LevelStarted(std::string_view level) {
    Log::Info("Analytics: level started ", level);
}

void LevelFinished(int score) {
    Log::Info("Analytics: level finished, score ", score);
}

} // namespace Engine::Analytics
