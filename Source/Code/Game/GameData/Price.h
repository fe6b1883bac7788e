#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A cost or a reward, which the tables write as "1_250".
struct Price {
    /// One of GameConfig's currency codes.
    std::string currency;
    int amount = 0;

    /// Nothing unless the text is a code, "_" and a whole number that is not negative.
    static std::optional<Price> Parse(std::string_view text);
};
