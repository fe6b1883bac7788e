/*
 * Passes each line to the installed sink, or to standard error while none is set, with both labels
 * padded to one width.
 */
#include "Engine/Scene/Log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {

namespace {
Sink g_sink;
}

void Write(Level level, const std::string& line) {
    if (g_sink)
        g_sink(level, line);
    else
        std::fprintf(stderr, "%s %s\n", level == Level::Error ? "[error]" : "[info] ", line.c_str());
}

Sink SetSink(Sink sink) {
    return std::exchange(g_sink, std::move(sink));
}

} // namespace Engine::Log
