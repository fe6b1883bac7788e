#pragma once

#include "Source/Code/Prelude.h"
#include "Tests/Playtest/Soak/Findings.h"
#include "Tests/Playtest/Soak/Progress.h"

#include <optional>

class SceneData;

namespace Playtest {

/// Keeps the books: whatever a frame changes in the save must be the whole of something that happened in that frame.
/// It works out prices and pay for itself, from the tables and the rules.
class Auditor {
public:
    /// Starts from what is saved now.
    explicit Auditor(Findings& findings);

    /// After every frame's update.
    void Check();

private:
    int Change(std::string_view key) const { return m_now.numbers.at(key) - m_before.numbers.at(key); }

    void CheckLevels();
    void CheckResults(bool haveOpened);
    void CheckCoins();
    /// These three check their part of the save, and return what its changes are worth in coins.
    int ItemsBought(std::string_view ownershipKey, std::string_view equippedKey);
    int UpgradesBought();
    int RewardsClaimed();

    Findings& m_findings;
    Progress m_before, m_now;
    Ref<SceneData> m_decidedLevel;
    /// As they stood after the frame before.
    int m_kills = 0, m_headshots = 0;
    bool m_showedResults = false;
    bool m_areResultsDue = false;
    std::optional<int> m_payDue;
};

} // namespace Playtest
