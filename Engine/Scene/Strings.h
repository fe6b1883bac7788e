#pragma once

#include "Engine/Math/Math.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline std::string ToText(std::string_view text) {
    return std::string(text);
}
template <std::integral T>
std::string ToText(T number) {
    if constexpr (std::same_as<T, char>)
        return std::string(1, number);
    else
        return std::to_string(number);
}
/// The shortest decimal text that reads back as the same number: "12.5", "3".
std::string ToText(float number);
std::string ToText(double number);
/// "(1.00, 2.50, 0.00)"
std::string ToText(Vec3 vector);

/// Texts and numbers joined without a separator.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    ((text += ToText(pieces)), ...);
    return text;
}

/// Replaces "{0}", "{1}", ... with the arguments. A placeholder without an argument stays as it is.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FillPlaceholders(format, {ToText(arguments)...});
}

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ToLower(std::string_view text);

/// Nothing unless the whole text is one number of that type.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace Engine
