#pragma once

#include "Engine/Scene/Strings.h"

#include <functional>

namespace Engine::Log {

enum class Level { Info, Error };
using Sink = std::function<void(Level, const std::string& line)>;

void Write(Level level, const std::string& line);
/// Sends lines somewhere other than standard error; an empty sink restores that. Returns the sink it replaces.
Sink SetSink(Sink sink);

template <class... Pieces>
void Info(const Pieces&... pieces) {
    Write(Level::Info, Concat(pieces...));
}

template <class... Pieces>
void Error(const Pieces&... pieces) {
    Write(Level::Error, Concat(pieces...));
}

} // namespace Engine::Log
