#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// A colour as it appears on screen (sRGB), each part in 0..1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    /// Nothing unless the whole text is "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

/// Unclamped, so that an ease may overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return T(from + (to - from) * t);
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace Engine
