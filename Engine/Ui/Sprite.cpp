/*
 * Checks and loads sprite files, and draws them at a requested width. Import keeps the file's
 * bytes, because Rasterize decodes them afresh on each call. Borders and scalability come from
 * attributes found by plain text search in the root tag.
 */
#include "Engine/Ui/Sprite.h"

#include "Engine/Scene/Strings.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Of the root element; empty when it has no such attribute.
std::string_view Attribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = Concat(" ", name, "=\"");
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos)
        return {};
    svg.remove_prefix(start + opening.size());
    return svg.substr(0, svg.find('"'));
}

void RequireFit(float side) {
    if (side > Sprite::kLongestSide)
        throw ContentError(Concat("expected a width and a height of ", Sprite::kLongestSide, " at most"));
}

Vec4 ParseBorder(std::string_view text, Vec2 size) {
    const std::vector<std::string> parts = Split(text, ' ');
    // -1 stands for a width that is missing or not a number, and fails the sign test below. In a
    // size of 64, borders of 32 and 32 fail too, as nothing is left between them.
    Vec4 border(-1);
    for (int side = 0; side < 4 && parts.size() == 4; ++side)
        border[side] = ParseFloat(parts[side]).value_or(-1);
    if (border != glm::abs(border) || border.x + border.z >= size.x || border.y + border.w >= size.y)
        throw ContentError("data-border: expected four widths that leave a middle");
    return border;
}

} // namespace

std::unique_ptr<Asset> Sprite::Import(const std::string& bytes) {
    // Decoding an SVG draws it, which for a mistyped size takes gigabytes.
    for (const std::string_view side : {"width", "height"})
        RequireFit(ParseFloat(Attribute(bytes, side)).value_or(0));
    const Picture picture = Picture::Decode(bytes);
    // An SVG without those attributes counted as 0 above, so the decoded size is checked as well.
    RequireFit(float(std::max(picture.width, picture.height)));

    auto sprite = std::make_unique<Sprite>();
    sprite->m_bytes = bytes;
    sprite->size = {picture.width, picture.height};
    // A PNG leaves here without borders and not scalable.
    if (bytes.starts_with("\x89PNG"))
        return sprite;
    sprite->m_scalable = Attribute(bytes, "data-soft") != "true";
    if (const std::string_view border = Attribute(bytes, "data-border"); !border.empty())
        sprite->border = ParseBorder(border, sprite->size);
    return sprite;
}

Picture Sprite::Rasterize(int width) const {
    if (!m_scalable)
        return Picture::Decode(m_bytes);
    return Picture::Decode(m_bytes, width, int(std::ceil(float(width) * size.y / size.x)));
}

} // namespace Engine
