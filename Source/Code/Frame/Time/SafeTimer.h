#pragma once

#include "Source/Code/Frame/ScriptPool/BaseScriptPool.h"

namespace Pellum {

/// A countdown on real time that its owner polls. Times are in seconds.
class SafeTimer final : public BaseScriptPool {
public:
    using BaseScriptPool::Init;
    /// Like Start, but a duration of 0 or less is over at once.
    void Init(float duration, float temp = 0);
    /// `currTime` of the `totalTime` count as gone by already.
    void Start(float totalTime, float currTime = 0);
    /// Starts again with the same duration.
    void Reset() { Start(m_fDurSec); }
    void Stop() { m_bIsRunning = false; }
    /// Moves the countdown on by `time`.
    void OnResetStartTime(float time) { m_fStartSec -= time; }
    void SetTimeOK();

    bool IsRunning() const { return m_bIsRunning; }
    /// Whether it runs and has run out.
    bool IsOK();
    /// The part that has gone by, 0..1, running or not.
    float Percent() const;
    /// Negative after the end, and -1 when it is not running.
    float SurplusTime() const;
    float SurplusTimePercentage() const;
    void ShowTimeInfo() const;

    void Clear() override;
    void RecoveryScriptPool() override;

private:
    float m_fDurSec = 0;
    float m_fStartSec = 0;
    bool m_bIsOK = false;
    bool m_bIsRunning = false;
};

} // namespace Pellum
