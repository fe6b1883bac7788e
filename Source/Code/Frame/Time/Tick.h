#pragma once

#include "Source/Code/Prelude.h"

/// Runs code later or every frame. Each pass works on a copy taken at its start, so what a callback adds or removes
/// takes effect in the next frame. A callback whose owner is destroyed never runs again and is dropped.
namespace Tick {

/// Main calls these three once per frame, in this order. What a callback throws ends the pass.
void Update();
void LateUpdate();
void FixedUpdate();

/// Each set holds a callback at most once.
void AddUpdate(const Action& fun);
void AddLateUpdate(const Action& fun);
void AddFixUpdate(const Action& fun);
void RemoveUpdate(const Action& fun);
void RemoveLateUpdate(const Action& fun);
void RemoveFixUpdate(const Action& fun);

/// Runs `fun` every `interval` seconds, `repeat` times (0: for ever), on real time or else on game time. Returns the
/// record's id, or -1 for a null callback.
int AddCallback(const Action& fun, float interval = 0, unsigned repeat = 1, bool ignoreTimeScale = true);
/// The same for a callback with arguments. Only its id removes it.
template <class... Args>
requires(sizeof...(Args) > 0) int AddCallback(const Delegate<Args...>& fun, std::tuple<Args...> arguments,
                                              float interval = 0, unsigned repeat = 1, bool ignoreTimeScale = true) {
    return AddCallback(Action::Unowned([=] { std::apply(fun, arguments); }), interval, repeat, ignoreTimeScale);
}
int AddDelayCallback(float interval, const Action& fun, bool ignoreTimeScale = true);
int AddDelayCallback(const Action& fun, float interval = 0, bool ignoreTimeScale = true);
/// Removes every timed record with an equal callback.
void RemoveCallback(const Action& fun);
void RemoveCallback(int id);
/// Drops all timed records; the per-frame sets and the tweens stay.
void Clear();

/// The timed records and per-frame callbacks held; for checks that nothing piles up.
int PendingCount();

/// Reports a value moving evenly from `from` to `to`, skipping steps smaller than `interval`. Returns the tween's id.
int StartTweenFloat(float from, float to, float duration, const Delegate<float>& onUpdate = nullptr,
                    const Action& onComplete = nullptr, float interval = 0, bool ignoreTimeScale = true);
/// Calls neither of the tween's callbacks.
void KillTweenFloat(int tweenID);

float timeScale();
/// Throws for 0.
void SetTimeScale(float value);
float reciprocalTimeScale();
float realTime();
float realDeltaTime();
float DeltaTimeSinceStartUp();
float fixDeltaTime();

} // namespace Tick
