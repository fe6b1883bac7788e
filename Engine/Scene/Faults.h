#pragma once

#include <exception>

/// A fault is an exception that escaped from a hook or callback. It is logged and counted, and the game goes on.
namespace Engine::Faults {

void Report(const std::exception& error);
int Count();

/// The engine makes every call into game code through this.
template <class Call>
void Guard(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Report(error);
    }
}

} // namespace Engine::Faults
