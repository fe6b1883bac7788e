#pragma once

#include "Engine/Scene/Object.h"

#include <coroutine>
#include <memory>

namespace Engine {

class Component;

/// What a routine awaits. It resumes on a later frame even when the wait is zero.
struct Wait {
    float gameSeconds = 0;
};
inline Wait NextFrame() {
    return {};
}
inline Wait GameSeconds(float seconds) {
    return {seconds};
}

/// The return type of a resumable function: one that says `co_await NextFrame()` or `co_await GameSeconds(2)`. It must
/// take its arguments by value, and does nothing until it is given to Component::StartRoutine. Copies are handles to
/// the same run.
class Routine {
public:
    struct promise_type {
        float resumeTime = 0;
        std::uint64_t suspendedFrame = 0;

        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait);
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;

    /// Whether it was started and has neither ended nor been stopped.
    bool IsRunning() const;
    /// Harmless on a routine that is not running, and from inside the routine itself.
    void Stop();

    /// For the frame loop.
    static void ResumeDue();
    static std::size_t RunningCount();

private:
    friend class Component;
    struct Run;

    void Start(Component& host);
    static void StopAllOn(const Component& host);

    std::shared_ptr<Run> m_run;
};

} // namespace Engine
