#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest int: a result that is too large stops at the limit instead of wrapping round.
constexpr int Saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Truncates towards zero, as a cast does; 0 for a value that is not a number.
constexpr int SaturatingTruncate(double value) {
    if (value != value)
        return 0;
    return int(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t(a) + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t(a) * b);
}
