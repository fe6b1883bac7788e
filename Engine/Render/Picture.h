#pragma once

#include "Engine/Math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels in memory: four bytes each (r, g, b, a; not premultiplied), the top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Reads a PNG or an SVG file's bytes, or throws a ContentError. An SVG is drawn to fit the given size in its own
    /// proportions, or at its own size for 0.
    static Picture Decode(std::string_view bytes, int fitWidth = 0, int fitHeight = 0);

    /// Counted from the bottom left, like the screen.
    Color At(int x, int y) const;
    /// Logs the reason when it fails.
    bool SavePng(const std::string& file) const;
};

} // namespace Engine
