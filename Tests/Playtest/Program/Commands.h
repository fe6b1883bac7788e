#pragma once

#include "Engine/Scene/Strings.h"
#include "Tests/Playtest/Program/Arguments.h"

#include <cmath>
#include <cstdint>

namespace Playtest {

/// The line of JSON that a command ends with.
class Report {
public:
    /// Fails the program, even without a fault.
    bool hasFailed = false;

    void Add(const std::string& key, bool flag) { Append(key, flag ? "true" : "false"); }
    void Add(const std::string& key, int number) { Append(key, Engine::ToText(number)); }
    /// To three decimal places.
    void Add(const std::string& key, double number) { Append(key, Engine::ToText(std::round(number * 1000) / 1000)); }

    std::string Line() const { return '{' + m_members + '}'; }

private:
    void Append(const std::string& key, const std::string& value) {
        m_members += Engine::Concat(m_members.empty() ? "\"" : ", \"", key, "\": ", value);
    }

    std::string m_members;
};

/// Each command is called with the engine started, takes its arguments, runs the game and fills in its report. The
/// counts of failed loads and of faults are added for it, and what it throws counts as a fault.
void RunBench(Arguments& arguments, std::uint64_t seed, Report& report);
void RunLevel(Arguments& arguments, std::uint64_t seed, Report& report);
void RunMonkey(Arguments& arguments, std::uint64_t seed, Report& report);
void RunCampaign(Arguments& arguments, std::uint64_t seed, Report& report);
void RunScreens(Arguments& arguments, std::uint64_t seed, Report& report);

} // namespace Playtest
