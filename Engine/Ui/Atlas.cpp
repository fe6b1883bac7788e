/*
 * Packs sprites and outlined letters into one texture and remembers where each lies, so that a
 * repeated request costs only a lookup. On a miss the picture is drawn, and Store finds room on a
 * shelf, a strip filled from left to right, and writes it there with a frame of one pixel. Sprites
 * are then split into patches, which drops clear areas and marks those of one colour. What finds
 * no room sets the overflow flag and stays a blank entry until Clear starts afresh.
 */
#include "Engine/Ui/Atlas.h"

#include "Engine/Ui/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr int kSide = 2048;
constexpr int kShelfStep = 8;
/// A picture at least this large is cut into cells, so that its empty ones cost nothing to draw.
constexpr int kLargeSide = 192;
constexpr int kCells = 12;

/// Premultiplied, with the edge repeated once all round so that filtering never reaches a neighbour.
std::vector<std::uint8_t> Framed(const Picture& picture) {
    std::vector<std::uint8_t> framed(std::size_t(picture.width + 2) * std::size_t(picture.height + 2) * 4);
    std::uint8_t* to = framed.data();
    for (int y = -1; y <= picture.height; ++y)
        for (int x = -1; x <= picture.width; ++x, to += 4) {
            const int index =
                std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1);
            const std::uint8_t* from = &picture.pixels[std::size_t(index) * 4];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = std::uint8_t((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    return framed;
}

/// The colour of a part, if every pixel that filtering reads for it has the same.
std::optional<Color> PlainColor(const Picture& picture, const Box& part) {
    const Vec2 size(picture.width, picture.height);
    // Pixel centres lie half a pixel in, so filtering at a part's edge also reads the pixel beyond
    // it: of 192 pixels, the part from 0 to 1/12 reads 0 to 16, not 0 to 15.
    const glm::ivec2 first = glm::max(glm::floor(part.min * size - 0.5f), Vec2(0));
    const glm::ivec2 last = glm::min(glm::ceil(part.max * size - 0.5f), size - 1.0f);
    const auto pixel = [&](int x, int y) {
        return &picture.pixels[std::size_t((picture.height - 1 - y) * picture.width + x) * 4];
    };
    const std::uint8_t* sample = pixel(first.x, first.y);
    // Clear pixels match whatever their colour bytes hold, since premultiplying turns those to 0.
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (sample[3] == 0 ? pixel(x, y)[3] != 0 : std::memcmp(pixel(x, y), sample, 4) != 0)
                return {};
    return sample[3] == 0 ? Color{0, 0, 0, 0} : picture.At(first.x, first.y);
}

std::vector<float> Cuts(const Sprite& sprite, const Picture& picture, int axis) {
    // Borders of 10 on a side of 40 cut it at 0, 0.25, 0.75 and 1; both axes together make nine
    // parts.
    if (sprite.IsSliced())
        return {0, sprite.border[axis] / sprite.size[axis], 1 - sprite.border[axis + 2] / sprite.size[axis], 1};
    const int cells = std::min(picture.width, picture.height) >= kLargeSide ? kCells : 1;
    std::vector<float> cuts;
    for (int i = 0; i <= cells; ++i)
        cuts.push_back(float(i) / float(cells));
    return cuts;
}

std::vector<Atlas::Patch> Patches(const Sprite& sprite, const Picture& picture) {
    const std::vector<float> xs = Cuts(sprite, picture, 0);
    const std::vector<float> ys = Cuts(sprite, picture, 1);
    std::vector<Atlas::Patch> patches;
    for (std::size_t row = 1; row < ys.size(); ++row)
        for (std::size_t column = 1; column < xs.size(); ++column) {
            const Box part{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
            const std::optional<Color> plain = PlainColor(picture, part);
            // Joins a part to its left neighbour when both are plain in the same colour or neither
            // is plain. Sliced parts stay separate, and `column > 1` keeps a row from joining the
            // one before.
            if (!sprite.IsSliced() && column > 1 && patches.back().plain == plain)
                patches.back().part.max = part.max;
            else
                patches.push_back({part, plain});
        }
    // Clear parts go only now: dropped earlier, they would let the loop join two parts across the
    // gap.
    std::erase_if(patches, [](const Atlas::Patch& patch) { return patch.plain && patch.plain->a == 0; });
    // Plain patches side by side share a draw call.
    std::stable_partition(patches.begin(), patches.end(),
                          [](const Atlas::Patch& patch) { return patch.plain.has_value(); });
    return patches;
}

} // namespace

Atlas::Atlas() : m_texture(kSide, kSide) {
    Clear();
}

void Atlas::Clear() {
    m_shelves.clear();
    m_sprites.clear();
    m_letters.clear();
    m_overflowed = false;
    // Comes after the resets, since it takes the first place on the first shelf. Its frame is
    // white too, so filtering at the centre reads nothing but white.
    m_white = Store({1, 1, {255, 255, 255, 255}}).uv.Center();
}

const Atlas::Entry& Atlas::Of(const Sprite& sprite, float widthInPixels) {
    const float widest = Sprite::kLongestSide * std::min(1.0f, sprite.size.x / sprite.size.y);
    // A sprite that cannot be scaled gets width 0 for every request, so all of them share one
    // entry.
    const int width = sprite.IsScalable() ? int(std::max(1.0f, std::min(widthInPixels, widest)) + 0.5f) : 0;
    const ObjectId id = sprite.Id();
    const auto [found, isNew] =
        m_sprites.try_emplace(std::uint64_t(id.generation) << 40 ^ std::uint64_t(id.slot) << 12 ^ unsigned(width));
    if (isNew) {
        const Picture picture = sprite.Rasterize(width);
        found->second = Store(picture);
        // Without patches nothing was stored, for want of pixels or of room, so there is nothing
        // to split.
        if (!found->second.patches.empty())
            found->second.patches = Patches(sprite, picture);
    }
    return found->second;
}

const Atlas::Entry& Atlas::Of(char32_t letter, int pixelSize, float radius, float drop) {
    // Quarter pixels in one byte, up to 63.75: 1.5 and 1.6 both become 6 and share the picture
    // drawn for whichever came first.
    const auto quarters = [](float pixels) { return std::uint64_t(std::clamp(pixels * 4, 0.0f, 255.0f)); };
    const auto [found, isNew] = m_letters.try_emplace(std::uint64_t(letter) << 32 | std::uint64_t(pixelSize) << 16 |
                                                      quarters(radius) << 8 | quarters(drop));
    if (isNew) {
        const Glyph glyph = Font::For(letter)->Render(letter, pixelSize).Outlined(radius, drop);
        found->second = Store(glyph.picture);
        found->second.offset = glyph.offset;
    }
    return found->second;
}

// Bounds the waste of height: a picture 20 high takes a shelf of 20 to 38, or else opens one of 24
// below the last. Null when that does not fit either. The pointer holds only until another shelf
// is added.
Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    for (Shelf& shelf : m_shelves)
        if (shelf.used + width <= kSide && height <= shelf.height && shelf.height <= height * 3 / 2 + kShelfStep)
            return &shelf;
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    return width <= kSide && top + shelfHeight <= kSide ? &m_shelves.emplace_back(Shelf{top, shelfHeight, 0}) : nullptr;
}

Atlas::Entry Atlas::Store(const Picture& picture) {
    if (picture.pixels.empty())
        return {};
    const int width = picture.width + 2;
    const int height = picture.height + 2;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        m_overflowed = true;
        return {};
    }
    m_texture.Write(shelf->used, shelf->top, width, height, Framed(picture).data());

    const Vec2 size(picture.width, picture.height);
    // Steps over the frame. Rows run downwards in the texture, so the bottom edge has the larger y
    // and the box goes up from there.
    const Vec2 bottomLeft = Vec2(shelf->used + 1, shelf->top + 1 + picture.height);
    shelf->used += width;
    // One patch over the whole picture, not marked as plain; letters keep it, sprites replace it.
    return {{bottomLeft / float(kSide), (bottomLeft + size * Vec2(1, -1)) / float(kSide)},
            size,
            {},
            {{{Vec2(0), Vec2(1)}}}};
}

} // namespace Engine
