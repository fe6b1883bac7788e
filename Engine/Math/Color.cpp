/*
 * Checks the length and the leading # first, then accepts the number only if from_chars reads up
 * to the very end.
 */
#include "Engine/Math/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#')
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255.
    return hasAlpha ? Hex(digits >> 8, float(digits & 255) / 255) : Hex(digits);
}

} // namespace Engine
