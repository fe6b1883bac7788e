#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// A command line: words, switches ("--idle") and options with a value ("--seed 7"). A command takes out what it knows,
/// and anything that is missing, malformed or left over throws std::invalid_argument.
class Arguments {
public:
    Arguments(int count, char** values) : m_words(values + 1, values + count) {}

    /// Take switches and options first: what remains are the words, in their order.
    bool TakeSwitch(const std::string& name);
    std::optional<std::string> TakeOption(const std::string& name);
    int TakeOption(const std::string& name, int fallback);
    std::string TakeWord(const std::string& meaning);
    void ExpectNoMore() const;

    static int ToNumber(const std::string& text);

private:
    std::vector<std::string> m_words;
};

} // namespace Playtest
