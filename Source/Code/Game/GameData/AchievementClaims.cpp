/*
 * Converts between the saved text and a list of flags. Claim goes through Load, so the text is
 * mended and long enough before a flag is set.
 */
#include "Source/Code/Game/GameData/AchievementClaims.h"

#include "Engine/Save/SaveStore.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Prelude.h"

namespace AchievementClaims {
namespace {

void Save(const std::vector<bool>& claimed) {
    std::string text;
    for (const bool isClaimed : claimed)
        text += isClaimed ? "1_" : "0_";
    if (text != SaveStore::LoadText(EDATA::chengJiuLingQu))
        SaveStore::SaveText(EDATA::chengJiuLingQu, text);
}

} // namespace

std::vector<bool> Load(int rowCount) {
    std::vector<std::string> cells = Split(SaveStore::LoadText(EDATA::chengJiuLingQu), '_');
    // The text ends in a separator: "1_0_" leaves an empty last cell, which is no achievement.
    if (cells.back().empty())
        cells.pop_back();

    // The list never shrinks: five saved cells stay five when the table has three rows.
    std::vector<bool> claimed(std::max(cells.size(), std::size_t(rowCount)));
    for (std::size_t i = 0; i < cells.size(); ++i)
        claimed[i] = cells[i] == "1";
    Save(claimed);
    return claimed;
}

bool Claim(int row) {
    std::vector<bool> claimed = Load(row + 1);
    if (claimed[std::size_t(row)])
        return false;
    claimed[std::size_t(row)] = true;
    Save(claimed);
    return true;
}

} // namespace AchievementClaims
