#pragma once

#include <map>
#include <set>
#include <string>

namespace Playtest {

/// What a long run has come across: the rules that the game broke, and how much of the game was reached.
class Findings {
public:
    /// Unless `holds`, counts a violation. Each rule is logged the first time that it is broken.
    void Require(bool holds, std::string_view rule);
    int Violations() const { return m_violations; }

    void Count(const std::string& event) { ++m_events[event]; }
    int CountOf(const std::string& event) const;
    /// "losses 2, wins 5"
    std::string Tally() const;

private:
    int m_violations = 0;
    std::set<std::string> m_broken;
    std::map<std::string, int> m_events;
};

} // namespace Playtest
