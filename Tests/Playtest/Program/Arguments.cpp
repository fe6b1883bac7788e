/*
 * Works through a command line by taking words out of one shared list, so each successful take
 * changes what later calls see. Words come off the front, and a switch or option that is still in
 * the list would be mistaken for one. Whatever nobody took is reported by the final check.
 */
#include "Tests/Playtest/Program/Arguments.h"

#include "Engine/Scene/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace Playtest {

bool Arguments::TakeSwitch(const std::string& name) {
    // Erases every occurrence, so a switch given twice counts once.
    return std::erase(m_words, name) > 0;
}

std::optional<std::string> Arguments::TakeOption(const std::string& name) {
    const auto option = std::ranges::find(m_words, name);
    if (option == m_words.end())
        return std::nullopt;
    if (option + 1 == m_words.end())
        throw std::invalid_argument(name + " needs a value");
    // Copied before the erase, which invalidates the iterator.
    const std::string value = option[1];
    // Only the first occurrence goes: a repeated option stays in the list.
    m_words.erase(option, option + 2);
    return value;
}

int Arguments::TakeOption(const std::string& name, int fallback) {
    const std::optional<std::string> value = TakeOption(name);
    return value ? ToNumber(*value) : fallback;
}

std::string Arguments::TakeWord(const std::string& meaning) {
    if (m_words.empty())
        throw std::invalid_argument(meaning + " is missing");
    const std::string word = m_words.front();
    m_words.erase(m_words.begin());
    return word;
}

void Arguments::ExpectNoMore() const {
    if (!m_words.empty())
        throw std::invalid_argument("Not understood: " + m_words.front());
}

int Arguments::ToNumber(const std::string& text) {
    const std::optional<int> number = Engine::ParseInt(text);
    if (!number)
        throw std::invalid_argument("Not a whole number: " + text);
    return *number;
}

} // namespace Playtest
