#pragma once

#include "Engine/Ui/Text.h"

#include <optional>
#include <vector>

namespace Engine {

/// Text that has been broken into lines and placed, in canvas units from the middle of its rectangle.
struct TextBlock {
    struct Letter {
        char32_t code;
        /// The pen's place on the baseline.
        Vec2 position;
        /// From a colour tag.
        std::optional<Color> color;
    };

    /// All that decides where the letters go.
    struct Setting {
        std::string text;
        float size = 0;
        Vec2 room;
        Align align = Align::Center;
        Text::Fit fit = Text::Fit::Overflow;

        friend bool operator==(const Setting&, const Setting&) = default;
    };

    TextBlock() = default;
    explicit TextBlock(Setting wanted);

    Setting setting;
    /// Without the spaces.
    std::vector<Letter> letters;
    /// The size of the font after shrinking.
    float size = 0;
    Vec2 extent;
};

} // namespace Engine
