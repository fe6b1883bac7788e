#pragma once

// Private to this folder.

#include "Engine/Ui/Batch.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Placement.h"
#include "Engine/Ui/TextBlock.h"

namespace Engine {

/// Where and how one element is painted.
struct Brush {
    Placement placement;
    /// In screen pixels.
    Box clip;
    float brightness = 1;
    bool grey = false;
    float opacity = 1;

    Color Shade(Color color) const;
};

/// Turns images and text into quads.
class Painter {
public:
    Atlas atlas;
    Batch batch;

    void Paint(const Image& image, Box frame, const Brush& brush);
    /// The block's middle goes to the brush's origin.
    void Paint(const TextBlock& block, const Lettering& style, const Brush& brush);

private:
    void PaintSliced(const Image& image, const Sprite& sprite, const Box& frame, const Brush& brush);
    void PaintPatch(const Atlas::Entry& entry, const Atlas::Patch& patch, const Box& box, Color color,
                    const Brush& brush);
    void PaintSector(const Box& frame, const Box& uv, float turns, Color color, const Brush& brush);
    void PaintPlain(const Box& box, Color color, const Brush& brush);
    void PaintQuad(const Box& box, const Box& uv, Color color, const Brush& brush,
                   Batch::Mode mode = Batch::Mode::Textured);
};

} // namespace Engine
