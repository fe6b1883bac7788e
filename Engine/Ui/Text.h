#pragma once

#include "Engine/Scene/Component.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

struct TextBlock;

enum class Align { Left, Center, Right };
constexpr std::array<std::string_view, 3> EnumNames(Align) {
    return {"left", "center", "right"};
}

/// What every kind of lettering has. Lengths are canvas units.
class Lettering : public Tinted {
public:
    /// The height of the font; capitals are about two thirds of it.
    float size = 32;
    /// The width of the outline; 0 for none.
    float outline = 0;
    /// How far the outline is drawn down, so that the letters seem to stand on it.
    float shadow = 0;
    Color outlineColor = Color::Hex(0x141B2D);

    void ListFields(FieldList& fields) override;
};

/// Lines of UTF-8 text in its node's rectangle, the capitals centred on its height. Between "<color=#RRGGBB>" and
/// "</color>" the tag's colour replaces `color`.
///
///     "Text": {"text": "PLAY", "size": 64, "color": "#FFFFFF", "outline": 5, "shadow": 3, "align": "left"}
class Text final : public Lettering {
public:
    /// Shrink makes the letters smaller until they fit the width. Wrap breaks lines at spaces first, and also fits the
    /// height. Overflow does neither.
    enum class Fit { Shrink, Wrap, Overflow };

    std::string text;
    Align align = Align::Center;
    Fit fit = Fit::Shrink;

    /// The letters as they are set in a rectangle of that size.
    const TextBlock& Typeset(Vec2 room);

    void ListFields(FieldList& fields) override;

private:
    std::shared_ptr<const TextBlock> m_block;
};

constexpr std::array<std::string_view, 3> EnumNames(Text::Fit) {
    return {"shrink", "wrap", "overflow"};
}

} // namespace Engine
