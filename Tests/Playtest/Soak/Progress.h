#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Playtest {

/// A copy of what the save holds of the player's progress, with the game's defaults for what is absent.
struct Progress {
    std::map<std::string_view, int> numbers;
    std::map<std::string_view, std::string> texts;

    static Progress Saved();

    /// All of it on one line.
    std::string Line() const;

    friend bool operator==(const Progress&, const Progress&) = default;
};

} // namespace Playtest
