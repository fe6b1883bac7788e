#pragma once

#include "Tests/Playtest/Soak/Findings.h"

class SceneData;

namespace Playtest {

/// Watches for a game that has got stuck or lost its way, whatever the player does.
class Watchdog {
public:
    explicit Watchdog(Findings& findings) : m_findings(findings) {}

    /// After every frame's update.
    void Check();

private:
    void CheckScreens();
    void CheckBattle(const SceneData& level);
    /// The rule is broken when `state` holds for that long without a break.
    void Limit(bool state, float seconds, std::string_view rule);

    Findings& m_findings;
    /// For each rule of Limit, how long its state has lasted.
    std::map<std::string_view, float> m_lasted;
    bool m_offeredPerk = false;
};

} // namespace Playtest
