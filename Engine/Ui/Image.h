#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Sprite.h"

#include <array>

namespace Engine {

/// Draws a sprite, multiplied by `color`, over its node's rectangle; without a sprite, the plain colour.
///
///     "Image": {"sprite": "Sprites/Ui/panel", "color": "#24304F", "corner": 16, "takesHits": true}
class Image final : public Tinted {
public:
    /// From the left, from the bottom, or clockwise from the top. A sliced sprite gets shorter and keeps its ends.
    enum class FillMode { Horizontal, Vertical, Radial };

    Ref<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    Ref<Sprite> overrideSprite;
    /// How much is drawn, from 0 to 1.
    float fill = 1;
    FillMode fillMode = FillMode::Horizontal;
    /// Fits a sprite that is not sliced into the rectangle without distorting it.
    bool keepAspect = true;
    /// The width at which a sliced sprite's left border is drawn, the others in proportion; 0 for its own. Borders
    /// shrink by themselves in a rectangle that is too small for them.
    float corner = 0;
    /// Whether a touch on the rectangle stops here, however transparent it is. A Button takes hits without this.
    bool takesHits = false;

    Ref<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void ListFields(FieldList& fields) override;
};

constexpr std::array<std::string_view, 3> EnumNames(Image::FillMode) {
    return {"horizontal", "vertical", "radial"};
}

} // namespace Engine
