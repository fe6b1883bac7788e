/*
 * Counts every breach and event, but logs each rule only once, so a rule that stays broken cannot
 * flood the log.
 */
#include "Tests/Playtest/Soak/Findings.h"

#include "Engine/Scene/Log.h"
#include "Engine/Scene/Time.h"

using namespace Engine;

namespace Playtest {

void Findings::Require(bool holds, std::string_view rule) {
    if (holds)
        return;
    ++m_violations;
    if (m_broken.emplace(rule).second)
        Log::Error("Broken in frame ", Time::Frame(), ": ", rule);
}

int Findings::CountOf(const std::string& event) const {
    const auto found = m_events.find(event);
    return found == m_events.end() ? 0 : found->second;
}

std::string Findings::Tally() const {
    std::string tally;
    // The map is sorted by event, so equal counts give equal text.
    for (const auto& [event, count] : m_events)
        tally += Concat(tally.empty() ? "" : ", ", event, ' ', count);
    return tally;
}

} // namespace Playtest
