#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Resources/Asset.h"

#include <memory>

namespace Engine {

/// A picture from an SVG or PNG file. An SVG is drawn afresh for each size it is shown at. Its root element may say
/// `data-border="left bottom right top"` to be stretched as nine slices, and `data-soft="true"` if it is blurry enough
/// to be enlarged from its own size.
class Sprite final : public Asset {
public:
    /// Of a file in its own size, and of what is drawn from it, in pixels.
    static constexpr int kLongestSide = 1024;

    /// In canvas units.
    Vec2 size;
    Vec4 border;

    static std::unique_ptr<Asset> Import(const std::string& bytes);

    bool IsSliced() const { return border != Vec4(0); }
    /// Whether Rasterize heeds the width, in pixels, that it is asked for.
    bool IsScalable() const { return m_scalable; }
    Picture Rasterize(int width) const;

private:
    std::string m_bytes;
    bool m_scalable = false;
};

} // namespace Engine
