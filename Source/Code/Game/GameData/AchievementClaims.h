#pragma once

#include <vector>

/// The saved record of which achievements have been paid, by their position in the table.
namespace AchievementClaims {

/// At least `rowCount` flags. Cells that are missing or damaged are saved as unclaimed; the claims made are kept.
std::vector<bool> Load(int rowCount);
/// Returns false when it was claimed before.
bool Claim(int row);

} // namespace AchievementClaims
