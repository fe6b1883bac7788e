/*
 * Parses table prices by splitting at "_": "1_250" gives currency "1" and amount 250, "1_2_50"
 * gives nothing.
 */
#include "Source/Code/Game/GameData/Price.h"

#include "Source/Code/Prelude.h"

std::optional<Price> Price::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '_');
    const std::optional<int> amount = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    // An amount exists only if there were two parts, so parts[0] is read only when present.
    if (!amount || *amount < 0 || parts[0].empty())
        return std::nullopt;
    return Price{parts[0], *amount};
}
