/*
 * Runs all tweens from one list. Start appends a run and returns a handle, the chained calls set
 * the run's fields through it, and each Update takes every living run through clock, pass, eased
 * progress, write and callbacks. Ending a run only retires it; the list is shortened nowhere but
 * at the end of Update, so callbacks may start and kill tweens while it is being walked.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

/// A run that ends is retired at once, which nulls its handles, and freed after the next update.
struct TweenRun final : Object {
    using Object::Retire;

    void Advance();

    Ref<Object> target;
    // False for the runs of Tweens::Value, which Kill(target) passes over.
    bool isKilledByTarget = true;
    std::function<Tweens::Writer()> begin;
    Tweens::Writer write;
    float duration = 0;
    /// Negative during the delay.
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    int passes = 1;
    bool backAndForth = false;
    Action onUpdate;
    Action onComplete;
};

namespace {

std::vector<std::unique_ptr<TweenRun>> g_runs;

template <class Value>
void Set(Ref<TweenRun> run, Value TweenRun::*field, Value value) {
    if (run)
        (*run).*field = std::move(value);
}

} // namespace

void TweenRun::Advance() {
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    if (elapsed < 0)
        return;
    // Emptied as it is called, so the start value is read just once, on the first update past the
    // delay.
    if (begin)
        write = std::exchange(begin, nullptr)();

    // Wraps after two passes, not one, so that odd and even passes stay apart for `backAndForth`:
    // with a duration of 0.5, an elapsed 1.7 becomes 0.7, which is pass 1 at progress 0.4.
    if (passes == Tween::kForever && duration > 0)
        elapsed = std::fmod(elapsed, 2 * duration);
    const bool isOver = duration <= 0 || (passes != Tween::kForever && elapsed >= duration * float(passes));
    // Two passes of 1 second are over at 2.1 seconds: pass 1 at progress 1, which `backAndForth`
    // turns into 0, the start value.
    const int pass = isOver ? passes - 1 : int(elapsed / duration);
    const float progress = isOver ? 1 : elapsed / duration - float(pass);
    write(Evaluate(ease, backAndForth && pass % 2 == 1 ? 1 - progress : progress));

    if (IsAlive())
        onUpdate();
    if (isOver && IsAlive()) {
        // Retired before the callback, which therefore finds its own tween no longer running.
        Retire();
        if (target)
            onComplete();
    }
}

Tween Tween::Eased(Ease ease) const {
    Set(m_run, &TweenRun::ease, ease);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    // Sets the clock rather than adding to it, so a second call replaces the first delay.
    Set(m_run, &TweenRun::elapsed, -std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::OnRealTime() const {
    Set(m_run, &TweenRun::realTime, true);
    return *this;
}

Tween Tween::Repeated(int passes, bool backAndForth) const {
    Set(m_run, &TweenRun::passes, passes);
    Set(m_run, &TweenRun::backAndForth, backAndForth);
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    Set(m_run, &TweenRun::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    Set(m_run, &TweenRun::onComplete, std::move(callback));
    return *this;
}

void Tween::Kill() const {
    if (m_run)
        m_run->Retire();
}

namespace Tweens {

Tween Start(Ref<Object> target, float duration, std::function<Writer()> begin) {
    if (!target)
        ThrowNullRef();
    TweenRun& run = *g_runs.emplace_back(std::make_unique<TweenRun>());
    run.target = target;
    run.duration = duration;
    run.begin = std::move(begin);
    return Tween(run);
}

Tween Value(Ref<Object> owner, float from, float to, float duration, Delegate<float> set) {
    const Tween tween = Start(owner, duration, [=] { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
    // Start has just appended this run, so it is the last one.
    g_runs.back()->isKilledByTarget = false;
    return tween;
}

void Kill(Ref<Object> target) {
    for (const auto& run : g_runs)
        if (run->target.Id() == target.Id() && run->isKilledByTarget)
            run->Retire();
}

void Update() {
    // By index and up to the old count: a callback may grow the list, and what it starts waits for
    // the next update.
    for (std::size_t i = 0, count = g_runs.size(); i < count; ++i) {
        TweenRun& run = *g_runs[i];
        if (!run.target)
            run.Retire();
        if (!run.IsAlive())
            continue;
        try {
            run.Advance();
        } catch (const std::exception& error) {
            run.Retire(); // Or it would fail again on every frame.
            Faults::Report(error);
        }
    }
    std::erase_if(g_runs, [](const auto& run) { return !run->IsAlive(); });
}

std::size_t RunningCount() {
    return std::size_t(std::ranges::count_if(g_runs, &TweenRun::IsAlive));
}

} // namespace Tweens

} // namespace Engine
