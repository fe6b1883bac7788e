#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Resources/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Rows from the top; each pixel is red, green, blue and alpha, premultiplied, in that order in memory.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A picture from an SVG or PNG file. An SVG is drawn afresh for each size it is shown at. Its root element may say
/// `data-border="left bottom right top"` to be stretched as nine slices, and `data-soft="true"` if it is blurry enough
/// to be enlarged from its own size.
class Sprite final : public Asset {
public:
    /// In canvas units.
    Vec2 size;
    Vec4 border;

    static std::unique_ptr<Asset> ImportSvg(const std::string& bytes);
    static std::unique_ptr<Asset> ImportPng(const std::string& bytes);

    bool IsSliced() const { return border != Vec4(0); }
    /// Whether Rasterize heeds its scale.
    bool IsScalable() const { return m_scalable; }
    Bitmap Rasterize(float pixelsPerUnit) const;

private:
    std::string m_bytes;
    bool m_scalable = false;
};

} // namespace Engine
