/*
 * Runs coroutines on behalf of a component. Start runs a body up to its first wait, and ResumeDue
 * continues those whose wait is over. Stopping just clears the host, and the coroutine frame is
 * destroyed when the last shared pointer to its Run goes.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <vector>

namespace Engine {

struct Routine::Run {
    explicit Run(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() { frame.destroy(); }

    /// Every started run. One that has ended or was stopped stays until the next sweep, as it may be on the stack.
    static std::vector<std::shared_ptr<Run>>& Started() {
        static std::vector<std::shared_ptr<Run>> runs;
        return runs;
    }

    // A destroyed host reads as null, so its routines end without an explicit stop.
    bool IsRunning() const { return host && !frame.done(); }

    std::coroutine_handle<promise_type> frame;
    /// Null before the start and after a stop.
    Ref<Component> host;
    bool wasStarted = false;
};

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.m_run = std::make_shared<Run>(std::coroutine_handle<promise_type>::from_promise(*this));
    return routine;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    resumeTime = Time::Game() + wait.gameSeconds;
    // The frame number keeps a wait of 0 seconds from resuming in the same frame: suspended in
    // frame 7, it resumes in frame 8 at the earliest.
    suspendedFrame = Time::Frame();
    return {};
}

void Routine::promise_type::unhandled_exception() {
    // Rethrows the current exception inside Guard, so it is handled there like a fault in a hook.
    Faults::Guard([] { throw; });
}

bool Routine::IsRunning() const {
    return m_run && m_run->IsRunning();
}

void Routine::Stop() {
    if (m_run)
        m_run->host = nullptr;
}

void Routine::Start(Component& host) {
    if (!m_run || m_run->wasStarted || !host.Host().IsActiveInHierarchy())
        return;
    // Stays set after a stop, so a routine cannot be started twice.
    m_run->wasStarted = true;
    m_run->host = host;
    // Listed before the first resume, so StopAllOn can find it while its body is running.
    Run::Started().push_back(m_run);
    m_run->frame.resume();
}

void Routine::StopAllOn(const Component& host) {
    for (const auto& run : Run::Started())
        if (run->host == host)
            run->host = nullptr;
}

void Routine::ResumeDue() {
    auto& runs = Run::Started();
    // Bodies may start routines, which can move the vector's storage, hence the index. The count
    // is fixed because those new ones have already run to their first wait.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        const promise_type& wait = run.frame.promise();
        if (run.IsRunning() && Time::Frame() > wait.suspendedFrame && Time::Game() >= wait.resumeTime)
            run.frame.resume();
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

std::size_t Routine::RunningCount() {
    return std::size_t(std::ranges::count_if(Run::Started(), &Run::IsRunning));
}

} // namespace Engine
