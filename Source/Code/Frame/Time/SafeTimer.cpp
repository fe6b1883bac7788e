/*
 * Measures a countdown by comparing real time with a stored start moment, so nothing has to run
 * each frame. Time already gone is expressed by moving that start into the past. Once IsOK has
 * seen the end, a flag holds the result until the next Start or Clear.
 */
#include "Source/Code/Frame/Time/SafeTimer.h"

#include "Source/Code/Frame/ScriptPool/ScriptPool.h"

#include <algorithm>

namespace Pellum {

void SafeTimer::Init(float duration, float temp) {
    if (duration > 0)
        Start(duration, temp);
    else
        m_bIsOK = m_bIsRunning = true;
}

void SafeTimer::Start(float totalTime, float currTime) {
    m_fDurSec = totalTime;
    // At real time 100, Start(10, 3) stores 97: 7 seconds remain and the end falls at 107. A
    // negative `currTime` counts as 0.
    m_fStartSec = Time::Real() - std::max(currTime, 0.0f);
    m_bIsOK = false;
    m_bIsRunning = true;
}

void SafeTimer::SetTimeOK() {
    m_bIsOK = m_bIsRunning = true;
    m_fStartSec = 0;
}

bool SafeTimer::IsOK() {
    if (!m_bIsRunning)
        return false;
    m_bIsOK = m_bIsOK || m_fDurSec <= Time::Real() - m_fStartSec;
    return m_bIsOK;
}

float SafeTimer::Percent() const {
    return m_fDurSec == 0 ? 1 : std::clamp((Time::Real() - m_fStartSec) / m_fDurSec, 0.0f, 1.0f);
}

float SafeTimer::SurplusTime() const {
    return m_bIsRunning ? m_fDurSec + m_fStartSec - Time::Real() : -1;
}

float SafeTimer::SurplusTimePercentage() const {
    // The test also turns the -1 of a stopped timer into 0.
    return SurplusTime() > 0 ? SurplusTime() / m_fDurSec : 0;
}

void SafeTimer::ShowTimeInfo() const {
    Log::Error(m_fStartSec, "    开始时间  持续时间 ", m_fDurSec);
}

void SafeTimer::Clear() {
    m_bIsOK = m_bIsRunning = false;
    m_fDurSec = m_fStartSec = 0;
}

void SafeTimer::RecoveryScriptPool() {
    ScriptPool<SafeTimer>::RecoveryObject(this);
}

} // namespace Pellum
