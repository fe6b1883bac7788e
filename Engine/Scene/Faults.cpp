/*
 * Logs the exceptions handed to it and keeps a running count of them.
 */
#include "Engine/Scene/Faults.h"

#include "Engine/Scene/Log.h"

namespace Engine::Faults {

namespace {
int g_count = 0;
}

void Report(const std::exception& error) {
    ++g_count;
    Log::Error("Fault: ", error.what());
}

int Count() {
    return g_count;
}

} // namespace Engine::Faults
