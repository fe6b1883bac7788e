/*
 * Drives three sets of per-frame callbacks, a list of timed records and a list of float tweens,
 * all held in one file-wide state. Update refreshes the real delta time, then runs the per-frame
 * set, the timed records and the tweens in that order; LateUpdate and FixedUpdate each run a set
 * of their own. Every pass drops dead callbacks first, except the one over the tweens, and then
 * visits a copy of its list, so callbacks are free to add and remove entries.
 */
#include "Source/Code/Frame/Time/Tick.h"

#include "Source/Code/Frame/ArrayDictionary.h"

#include <cmath>
#include <stdexcept>

namespace Tick {
namespace {

struct CallBackData {
    static inline int ID = 0;

    int id;
    Action fun;
    float interval;
    unsigned repeat;
    float lastTime;
    bool ignoreTimeScale;
    unsigned curRepeat = 0;

    void Execute() const { fun(); }
};

struct TweenFloatData {
    static inline int TWEEN_ID = 0;

    int tweenID;
    float from, to, duration;
    Delegate<float> onUpdate;
    Action onComplete;
    float interval;
    float startTime;
    bool ignoreTimeScale;
    // These defaults read `from`, which works because members are initialised in order of
    // declaration and `from` comes earlier.
    float lastValue = from;
    float curValue = from;
};

using Record = std::shared_ptr<CallBackData>;
using FloatTween = std::shared_ptr<TweenFloatData>;

struct State {
    float _reciprocalTimeScale = 1;
    float _realtimeSinceStartup = 0;
    float _realDeltaTime = 0;
    ArrayDictionary<Record> _cbdTree;
    ArrayDictionary<Action> _updateTree;
    ArrayDictionary<Action> _lateUpdateTree;
    ArrayDictionary<Action> _fixUpdateTree;
    std::vector<FloatTween> _tfdList;
} state;

/// Visits the items as they are now, whatever the visits do to the list.
template <class T>
void VisitCopy(const std::vector<T>& items, void (*visit)(const T&)) {
    // Borrowed for the pass, so that its memory serves every frame.
    static std::vector<T> spare;
    // Moving the spare out leaves it empty, so a nested pass over the same type gets a vector of
    // its own. If a visit throws, the copy is simply lost and the next pass allocates again.
    std::vector<T> copy = std::move(spare);
    copy.assign(items.begin(), items.end());
    for (const T& item : copy)
        visit(item);
    // Clearing keeps the capacity but releases the items, so the spare does not hold removed
    // records alive between frames.
    copy.clear();
    spare = std::move(copy);
}

float Now(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time::Real() : Time::Game();
}

void RunAll(ArrayDictionary<Action>& tree) {
    tree.RemoveIf([](const Action& fun) { return !fun; });
    VisitCopy<Action>(tree.GetList(), [](const Action& fun) { fun(); });
}

void RunIfDue(const Record& record) {
    const float now = Now(record->ignoreTimeScale);
    // An interval of 0 is due on every pass. Otherwise the wait restarts from the actual run, not
    // the planned one: with an interval of 0.5, a run that comes late at 0.7 puts the next at 1.2,
    // and missed runs are not made up. With `repeat` 3, the count reaches 1 and 2 on runs that
    // keep the record and 3 on the run that removes it.
    if (record->interval != 0 && now - record->lastTime < record->interval)
        return;
    // Removed ahead of its last run, so that the callback can schedule itself again.
    if (record->repeat != 0 && ++record->curRepeat >= record->repeat)
        state._cbdTree.Remove(record);
    else
        record->lastTime = now;
    record->Execute();
}

void Advance(const FloatTween& tween) {
    const float elapsed = Now(tween->ignoreTimeScale) - tween->startTime;
    // This branch also catches a duration of 0, which would otherwise divide by zero below. The
    // last report is exactly `to`, whatever the step size.
    if (elapsed >= tween->duration) {
        tween->onUpdate(tween->to);
        tween->onComplete();
        // Removal goes by id, so a new tween started from onComplete is left in the list.
        KillTweenFloat(tween->tweenID);
        return;
    }
    tween->curValue = Lerp(tween->from, tween->to, elapsed / tween->duration);
    // The comparison is with the last reported value, not the last frame's, so small steps add up.
    // From 0 to 10 in 2 s with an interval of 1, 0.1 s gives 0.5 and is skipped, while 0.2 s gives
    // 1 and is reported.
    if (std::abs(tween->curValue - tween->lastValue) < tween->interval)
        return;
    tween->lastValue = tween->curValue;
    tween->onUpdate(tween->curValue);
}

} // namespace

void Update() {
    // The stored time starts at 0, so the first delta covers all the real time up to the first
    // Update.
    state._realDeltaTime = Time::Real() - state._realtimeSinceStartup;
    state._realtimeSinceStartup = Time::Real();

    RunAll(state._updateTree);
    state._cbdTree.RemoveIf([](const Record& record) { return !record->fun; });
    // The copy is taken only now, so a timed record added by a per-frame callback above can
    // already run in this same Update.
    VisitCopy(state._cbdTree.GetList(), RunIfDue);
    VisitCopy(state._tfdList, Advance);
}

void LateUpdate() {
    RunAll(state._lateUpdateTree);
}

void FixedUpdate() {
    RunAll(state._fixUpdateTree);
}

void AddUpdate(const Action& fun) {
    state._updateTree.Add(fun);
}

void AddLateUpdate(const Action& fun) {
    state._lateUpdateTree.Add(fun);
}

void AddFixUpdate(const Action& fun) {
    state._fixUpdateTree.Add(fun);
}

void RemoveUpdate(const Action& fun) {
    state._updateTree.Remove(fun);
}

void RemoveLateUpdate(const Action& fun) {
    state._lateUpdateTree.Remove(fun);
}

void RemoveFixUpdate(const Action& fun) {
    state._fixUpdateTree.Remove(fun);
}

int AddCallback(const Action& fun, float interval, unsigned repeat, bool ignoreTimeScale) {
    if (!fun)
        return -1;
    const int id = CallBackData::ID++;
    // Taking the current time as `lastTime` puts the first run one full interval after this call.
    // Each call makes a separate record, so the same callback can be scheduled several times.
    state._cbdTree.Add(
        std::make_shared<CallBackData>(CallBackData{id, fun, interval, repeat, Now(ignoreTimeScale), ignoreTimeScale}));
    return id;
}

int AddDelayCallback(float interval, const Action& fun, bool ignoreTimeScale) {
    return AddCallback(fun, interval, 1, ignoreTimeScale);
}

int AddDelayCallback(const Action& fun, float interval, bool ignoreTimeScale) {
    return AddCallback(fun, interval, 1, ignoreTimeScale);
}

void RemoveCallback(const Action& fun) {
    state._cbdTree.RemoveIf([&](const Record& record) { return record->fun == fun; });
}

void RemoveCallback(int id) {
    state._cbdTree.RemoveIf([id](const Record& record) { return record->id == id; });
}

void Clear() {
    state._cbdTree.Clear();
}

int PendingCount() {
    // Running tweens are not part of this sum.
    return state._cbdTree.Count() + state._updateTree.Count() + state._lateUpdateTree.Count() +
           state._fixUpdateTree.Count();
}

int StartTweenFloat(float from, float to, float duration, const Delegate<float>& onUpdate, const Action& onComplete,
                    float interval, bool ignoreTimeScale) {
    // Tweens count their ids separately from timed records, so the same number can name one of
    // each; KillTweenFloat and RemoveCallback do not accept each other's ids.
    const int id = ++TweenFloatData::TWEEN_ID;
    state._tfdList.push_back(std::make_shared<TweenFloatData>(
        TweenFloatData{id, from, to, duration, onUpdate, onComplete, interval, Now(ignoreTimeScale), ignoreTimeScale}));
    return id;
}

void KillTweenFloat(int tweenID) {
    std::erase_if(state._tfdList, [tweenID](const FloatTween& tween) { return tween->tweenID == tweenID; });
}

float timeScale() {
    return Time::Scale();
}

void SetTimeScale(float value) {
    // Refused before anything changes, since the reciprocal below would divide by zero.
    if (value == 0)
        throw std::invalid_argument("不能设置为0");
    Time::SetScale(value);
    // Worked out only here: a scale of 0.5 gives 2. Setting the scale directly through Time would
    // leave the old reciprocal in place.
    state._reciprocalTimeScale = 1 / Time::Scale();
}

float reciprocalTimeScale() {
    return state._reciprocalTimeScale;
}

float realTime() {
    return Time::Real();
}

float realDeltaTime() {
    return state._realDeltaTime;
}

float DeltaTimeSinceStartUp() {
    return state._realDeltaTime;
}

float fixDeltaTime() {
    return Time::Step();
}

} // namespace Tick
