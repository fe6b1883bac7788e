/*
 * Turns images and typeset text into quads, which go to the batch with their colour, mode and
 * clip. Both Paint functions first drop what would not show. An image then goes out plain, as a
 * sector, sliced or patch by patch, while letters go straight to PaintQuad. Boxes stay in the
 * element's own space until the brush's placement takes their corners to pixels. The helpers that
 * are given a colour expect it to be shaded already.
 */
#include "Engine/Ui/Painter.h"

#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kInvisible = 1.0f / 255;
/// From this many pixels up, a plain quad saves more than the draw calls that it costs.
constexpr float kLargeArea = 6000;

/// Whether the element is neither turned nor scaled, so that its texels can be laid on the screen's pixels.
bool IsAtRest(const Placement& placement) {
    const float scale = Canvas::PixelsPerUnit();
    return Coincide(placement.right, {scale, 0}) && Coincide(placement.up, {0, scale});
}

// Only for a placement at rest, since one scale serves both axes. At scale 2 and origin 10.3, a
// left edge at 5 falls on 20.3; it becomes 4.85, which falls on 20. Neither side gets thinner than
// one pixel.
Box SnappedToPixels(const Box& box, const Placement& placement) {
    const float scale = placement.right.x;
    const Vec2 corner = glm::floor(placement(box.min) + 0.5f) - placement.origin;
    return {corner / scale, (corner + glm::max(glm::floor(box.Size() * scale + 0.5f), 1.0f)) / scale};
}

Box Fitted(Vec2 size, const Box& frame) {
    const Vec2 ratios = frame.Size() / size;
    const Vec2 half = size * std::min(ratios.x, ratios.y) * 0.5f;
    return {frame.Center() - half, frame.Center() + half};
}

/// What a linear fill leaves of the rectangle, in fractions of it.
Box FilledPart(const Image& image) {
    Box part{Vec2(0), Vec2(1)};
    // The comparison serves as the index: 1 cuts at the top, 0 at the right. A radial fill gets
    // here only when it is full, and so keeps the whole.
    part.max[image.fillMode == Image::FillMode::Vertical] = std::min(image.fill, 1.0f);
    return part;
}

Box PartOf(const Box& whole, const Box& part) {
    return {whole.At(part.min), whole.At(part.max)};
}

/// The factor by which a sprite's borders must shrink along each axis to fit a size.
Vec2 BorderRoom(Vec4 border, Vec2 size) {
    // Borders of 10 and 10 in a width of 12 give 0.6. The lower bound keeps an axis without
    // borders from dividing by zero.
    return glm::min(size / glm::max(Vec2(border.x + border.z, border.y + border.w), kInvisible), 1.0f);
}

} // namespace

Color Brush::Shade(Color color) const {
    // The weights add up to 1, so white stays white.
    if (grey)
        color.r = color.g = color.b = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return color * Color{brightness, brightness, brightness, opacity};
}

void Painter::Paint(const Image& image, Box frame, const Brush& brush) {
    const Color color = brush.Shade(image.color);
    if (color.a < kInvisible || !(image.fill > 0) || frame.IsEmpty() ||
        brush.placement(frame).Within(brush.clip).IsEmpty())
        return;

    const Sprite* sprite = image.ShownSprite().Get();
    if (sprite && !sprite->IsSliced() && image.keepAspect)
        frame = Fitted(sprite->size, frame);
    if (IsAtRest(brush.placement))
        frame = SnappedToPixels(frame, brush.placement);
    const bool isSector = image.fillMode == Image::FillMode::Radial && image.fill < 1;

    if (!sprite && isSector)
        return PaintSector(frame, {atlas.White(), atlas.White()}, image.fill, color, brush);
    if (!sprite)
        return PaintPlain(PartOf(frame, FilledPart(image)), color, brush);
    // A sliced sprite with a partial radial fill goes on below and is stretched as a whole,
    // without slices.
    if (sprite->IsSliced() && !isSector)
        return PaintSliced(image, *sprite, frame, brush);

    const Vec2 pixels = frame.Size() * Canvas::PixelsPerUnit();
    // In a frame taller than the sprite's proportions the height decides: a sprite of 100 by 50
    // shown at 80 by 80 pixels asks for a width of 160.
    const float width = image.keepAspect ? pixels.x : std::max(pixels.x, pixels.y * sprite->size.x / sprite->size.y);
    const Atlas::Entry& entry = atlas.Of(*sprite, width);
    if (isSector)
        return PaintSector(frame, entry.uv, image.fill, color, brush);
    for (Atlas::Patch patch : entry.patches) {
        patch.part = patch.part.Within(FilledPart(image));
        PaintPatch(entry, patch, PartOf(frame, patch.part), color, brush);
    }
}

void Painter::PaintSliced(const Image& image, const Sprite& sprite, const Box& frame, const Brush& brush) {
    float scale = image.corner > 0 && sprite.border.x > 0 ? image.corner / sprite.border.x : 1;
    // With borders of 20, a corner of 30 gives a scale of 1.5. In a frame 48 wide the two borders
    // need 60, so the scale drops by 0.8 to 1.2. The tighter axis decides for both, which keeps
    // corners in proportion.
    const Vec2 room = BorderRoom(sprite.border * scale, frame.Size());
    scale *= std::min(room.x, room.y);
    const Atlas::Entry& entry = atlas.Of(sprite, sprite.size.x * scale * Canvas::PixelsPerUnit());

    const Box outer = PartOf(frame, FilledPart(image));
    // The fill shortens the outer box instead of cutting the picture, so a bar keeps both ends.
    // Here each axis is squeezed alone: two borders of 24 in a remaining width of 30 become 15
    // each.
    const Vec2 squeeze = BorderRoom(sprite.border * scale, outer.Size());
    const Box inner = outer.Inset(sprite.border * scale * Vec4(squeeze, squeeze));
    const Box middle = Box{{}, sprite.size}.Inset(sprite.border);
    // Every corner of a patch lies on one of the four lines that cut the sprite.
    const auto place = [&](Vec2 fraction, int axis) {
        if (fraction[axis] == 0 || fraction[axis] == 1)
            return outer.At(fraction)[axis];
        // Borders of 20 in a width of 64 put the lines at 20 and 44; comparing with the centre,
        // 32, tells them apart despite rounding.
        return (fraction[axis] * sprite.size[axis] < middle.Center()[axis] ? inner.min : inner.max)[axis];
    };
    const Color color = brush.Shade(image.color);
    for (const Atlas::Patch& patch : entry.patches) {
        const auto& [min, max] = patch.part;
        PaintPatch(entry, patch, {{place(min, 0), place(min, 1)}, {place(max, 0), place(max, 1)}}, color, brush);
    }
}

void Painter::PaintPatch(const Atlas::Entry& entry, const Atlas::Patch& patch, const Box& box, Color color,
                         const Brush& brush) {
    if (box.IsEmpty())
        return;
    if (patch.plain)
        PaintPlain(box, color * *patch.plain, brush);
    else
        PaintQuad(box, PartOf(entry.uv, patch.part), color, brush);
}

void Painter::PaintSector(const Box& frame, const Box& uv, float turns, Color color, const Brush& brush) {
    const auto corner = [&](Vec2 fraction) {
        return Batch::Corner{brush.placement(frame.At(fraction)), uv.At(fraction)};
    };
    // Turns run clockwise from the top. Dividing by the longer component pushes a point from the
    // circle out to the square: an eighth of a turn lands on the top right corner.
    const auto onRim = [&](float turn) {
        const float angle = std::min(turn, turns) * 2 * kPi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Each quad covers a quarter turn: the centre, the middle of a side, a corner, the middle of
    // the next side. At 0.3 turns the second quad's last two points both stop at 0.3, which leaves
    // a triangle.
    for (float start = 0; start < turns; start += 0.25f)
        batch.AddQuad({corner(Vec2(0.5f)), onRim(start), onRim(start + 0.125f), onRim(start + 0.25f)}, color,
                      Batch::Mode::Textured, brush.clip);
}

void Painter::PaintPlain(const Box& box, Color color, const Brush& brush) {
    Batch::Mode mode = Batch::Mode::Textured;
    if (box.Size().x * box.Size().y * std::abs(brush.placement.Area()) >= kLargeArea)
        mode = color.a >= 1 ? Batch::Mode::Opaque : Batch::Mode::Plain;
    PaintQuad(box, {atlas.White(), atlas.White()}, color, brush, mode);
}

void Painter::PaintQuad(const Box& box, const Box& uv, Color color, const Brush& brush, Batch::Mode mode) {
    const Placement& place = brush.placement;
    batch.AddQuad({{{place(box.min), uv.min},
                    {place(Vec2(box.max.x, box.min.y)), {uv.max.x, uv.min.y}},
                    {place(box.max), uv.max},
                    {place(Vec2(box.min.x, box.max.y)), {uv.min.x, uv.max.y}}}},
                  color, mode, brush.clip);
}

void Painter::Paint(const TextBlock& block, const Lettering& style, const Brush& brush) {
    // Half the size of a box about the origin that holds the text under any alignment, with one
    // font size to spare. A width of 100 in a room of 400 at size 20 gives 270.
    const Vec2 reach = glm::max(block.extent, (block.extent + glm::abs(block.setting.room)) * 0.5f) + block.size;
    const float alpha = std::min(style.color.a, 1.0f);
    if (alpha * brush.opacity < kInvisible || block.size <= 0 ||
        brush.placement(Box{-reach, reach}).Within(brush.clip).IsEmpty())
        return;

    const float scale = Canvas::PixelsPerUnit();
    const int pixelSize = std::max(int(block.size * scale + 0.5f), 1);
    const bool atRest = IsAtRest(brush.placement);
    const auto paint = [&](const TextBlock::Letter& letter, const Atlas::Entry& entry, Color color) {
        Vec2 corner = letter.position + entry.offset / scale;
        // Only the baseline snaps to a pixel row; across, the letters keep their exact spacing.
        if (atRest)
            corner.y = (std::floor(brush.placement(corner).y + 0.5f) - brush.placement.origin.y) / scale;
        PaintQuad({corner, corner + entry.size / scale}, entry.uv, brush.Shade(color), brush);
    };

    if (style.outline > 0 || style.shadow > 0) {
        const float thickness = scale * block.size / style.size;
        // The outline lies behind the letters too: it must fade first, or fading letters would turn dark.
        const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * alpha * alpha * brush.opacity);
        // All outlines go first, so that none covers a neighbouring letter. Shade applies the
        // opacity once more: at 0.5 an opaque outline keeps 0.25, its letter 0.5.
        for (const TextBlock::Letter& letter : block.letters)
            paint(letter, atlas.Of(letter.code, pixelSize, style.outline * thickness, style.shadow * thickness), color);
    }
    for (const TextBlock::Letter& letter : block.letters)
        paint(letter, atlas.Of(letter.code, pixelSize),
              letter.color ? letter.color->WithAlpha(letter.color->a * alpha) : style.color);
}

} // namespace Engine
