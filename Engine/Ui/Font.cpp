/*
 * Opens a typeface twice from the same bytes, with one face to measure text and one to draw it.
 * Advance works out widths at a fixed large size and caches them as fractions. Render resizes the
 * drawing face, cuts the letter down to its ink and works out its offset from the pen;
 * Glyph::Outlined can then make a grown copy of that shape. For chooses which of two fonts serves
 * a letter.
 */
#include "Engine/Ui/Font.h"

#include "Engine/Resources/Resources.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Text is measured at one large size, so that it breaks and shrinks alike on every screen.
constexpr int kMeasuringSize = 512;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face Open(const std::string& bytes) {
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, kMeasuringSize), TTF_CloseFont);
    if (!face)
        throw ContentError("expected a font");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// A zero letter, such as `next` at the end of a line, is dropped; a single zero then ends the
// string for SDL_ttf.
int Width(TTF_Font* face, std::initializer_list<char32_t> letters) {
    std::vector<Uint16> text(letters.begin(), letters.end());
    std::erase(text, 0);
    text.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(face, text.data(), &width, nullptr);
    return width;
}

// White at zero alpha, so that only the alpha has to be written to draw a shape.
Picture Clear(int width, int height) {
    Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width * height) * 4, 255)};
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
        picture.pixels[i] = 0;
    return picture;
}

auto& Alpha(auto& picture, int x, int y) {
    return picture.pixels[std::size_t(y * picture.width + x) * 4 + 3];
}

} // namespace

Glyph Glyph::Outlined(float radius, float drop) const {
    // Radius 2 and drop 3 give margins of 3 and 6: a 10 x 12 letter becomes 16 x 21, and its
    // offset moves by (-3, -6).
    const int margin = int(std::ceil(radius)) + 1;
    const int below = margin + int(std::ceil(drop));
    Glyph grown{Clear(picture.width + 2 * margin, picture.height + margin + below), offset - Vec2(margin, below)};

    struct Reach {
        int x, y, strength;
    };
    std::vector<Reach> brush;
    for (int y = -margin; y <= below; ++y)
        for (int x = -margin; x <= margin; ++x) {
            // The distance to a vertical line of length `drop`, which makes the brush a disc drawn
            // out downwards. Strength falls below zero past the radius: at radius 2 and distance
            // 2.5 it is -127, so a fully covered pixel leaves 128 there.
            const float distance = glm::length(Vec2(x, float(y) - std::clamp(float(y), 0.0f, drop)));
            if (distance < radius + 1)
                brush.push_back({x + margin, y + margin, int((radius - distance) * 255)});
        }

    // A pixel's coverage tells how far into it the edge lies, which keeps the outline as smooth as the letter.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int coverage = Alpha(picture, x, y);
            if (coverage == 0)
                continue;
            for (const Reach& reach : brush) {
                std::uint8_t& alpha = Alpha(grown.picture, x + reach.x, y + reach.y);
                // The alpha already there is the lower bound, so where strokes overlap the
                // strongest stays.
                alpha = std::uint8_t(std::clamp<int>(reach.strength + coverage, alpha, 255));
            }
        }
    return grown;
}

// The faces read from `bytes` for as long as they live, so it is declared first and destroyed
// last.
struct Font::Faces {
    std::string bytes;
    Face measuring = Open(bytes);
    Face drawing = Open(bytes);
};

Font::Font(const std::string& bytes) {
    if (!TTF_WasInit())
        TTF_Init();
    m_faces.reset(new Faces{bytes});
    int top = 0;
    TTF_GlyphMetrics32(m_faces->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    m_capitalHeight = float(top) / kMeasuringSize;
}

Font::~Font() = default;

std::unique_ptr<Asset> Font::Import(const std::string& bytes) {
    return std::make_unique<Font>(bytes);
}

Ref<Font> Font::For(char32_t letter) {
    static const Ref<Font> main = Resources::Load<Font>("Fonts/main");
    if (main && main->Has(letter))
        return main;
    static const Ref<Font> fallback = Resources::Load<Font>("Fonts/fallback");
    return fallback ? fallback : main;
}

bool Font::Has(char32_t letter) const {
    return TTF_GlyphIsProvided32(m_faces->measuring.get(), letter);
}

float Font::Advance(char32_t letter, char32_t next) {
    const auto [entry, isNew] = m_advances.try_emplace(std::uint64_t(letter) << 32 | next);
    if (isNew) {
        // Only shaping a pair gives its kerning. The bars keep overhanging ink out of the widths.
        TTF_Font* face = m_faces->measuring.get();
        entry->second = float(Width(face, {'|', letter, next, '|'}) - Width(face, {'|', next, '|'})) / kMeasuringSize;
    }
    return entry->second;
}

Glyph Font::Render(char32_t letter, int pixelSize) {
    TTF_Font* face = m_faces->drawing.get();
    TTF_SetFontSize(face, pixelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(face, letter, &left, &right, &bottom, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line)
        return {};

    const int firstColumn = std::max(left, 0);
    // The surface is as tall as a line, with the baseline `ascent` rows down. With an ascent of
    // 40, a top of 30 and a bottom of -5, 10 rows are skipped and up to 35 are kept.
    const int firstRow = std::max(TTF_FontAscent(face) - top, 0);
    const int width = std::clamp(line->w - firstColumn, 0, right - left);
    const int height = std::clamp(line->h - firstRow, 0, top - bottom);
    Glyph glyph{Clear(width, height), {left, top - height}};
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes but the pointer steps in 4-byte pixels. Alpha is the top byte of
        // each.
        const auto* row = static_cast<const Uint32*>(line->pixels) + (firstRow + y) * line->pitch / 4;
        for (int x = 0; x < width; ++x)
            Alpha(glyph.picture, x, y) = std::uint8_t(row[firstColumn + x] >> 24);
    }
    return glyph;
}

} // namespace Engine
