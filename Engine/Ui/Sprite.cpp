#include "Engine/Ui/Sprite.h"

#include "Engine/Scene/Strings.h"

#include <cmath>

namespace Engine {
namespace {

/// Empty when the file has no such attribute.
std::string_view Attribute(std::string_view svg, std::string_view name) {
    const std::string opening = Concat(name, "=\"");
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos)
        return {};
    svg.remove_prefix(start + opening.size());
    return svg.substr(0, svg.find('"'));
}

Vec4 ParseBorder(std::string_view text, Vec2 size) {
    const std::vector<std::string> parts = Split(text, ' ');
    Vec4 border(-1);
    for (int side = 0; side < 4 && parts.size() == 4; ++side)
        border[side] = ParseFloat(parts[side]).value_or(-1);
    if (border != glm::abs(border) || border.x + border.z >= size.x || border.y + border.w >= size.y)
        throw ContentError("data-border: expected four widths that leave a middle");
    return border;
}

} // namespace

std::unique_ptr<Asset> Sprite::Import(const std::string& bytes) {
    const Picture picture = Picture::Decode(bytes);
    auto sprite = std::make_unique<Sprite>();
    sprite->m_bytes = bytes;
    sprite->size = {picture.width, picture.height};
    if (bytes.starts_with("\x89PNG"))
        return sprite;

    if (bytes.find("</svg>") == std::string::npos)
        throw ContentError("expected the file to end with </svg>");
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
