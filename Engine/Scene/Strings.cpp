/*
 * Turns numbers and vectors into text and text into numbers, with a few small text helpers beside
 * them. Both directions of number conversion go through a template over charconv, which ignores
 * the locale. Parsing is all or nothing, and FillPlaceholders leans on that to tell "{0}" from
 * other text in braces.
 */
#include "Engine/Scene/Strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

template <class Number>
std::string ShortestText(Number number) {
    std::array<char, 400> digits; // The longest double in full.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping short counts as failure, so "12a" and "12 " give nothing, as do an empty text and a
    // number too large for the type.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

} // namespace

std::string ToText(float number) {
    return ShortestText(number);
}

std::string ToText(double number) {
    return ShortestText(number);
}

std::string ToText(Vec3 vector) {
    std::array<char, 160> text;
    std::snprintf(text.data(), text.size(), "(%.2f, %.2f, %.2f)", vector.x, vector.y, vector.z);
    return text.data();
}

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::size_t close = format[at] == '{' ? format.find('}', at) : std::string_view::npos;
        const auto index =
            close == std::string_view::npos ? std::nullopt : Parse<std::size_t>(format.substr(at + 1, close - at - 1));
        // With arguments x and y, "a{1}b" gives "ayb": `at` jumps to the closing brace and the
        // loop steps past it. Inserted text is not scanned again, so an argument may itself hold
        // "{0}".
        if (index && *index < arguments.size()) {
            text += arguments[*index];
            at = close;
        } else {
            text += format[at];
        }
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = char(letter - 'A' + 'a');
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace Engine
