/*
 * Sets text into positioned letters. Parse turns UTF-8 and colour tags into sorts whose advances
 * are fractions of the font's size, so they are measured once and hold for every size tried. The
 * constructor breaks them into lines, shrinks the size until they fit, and then walks a pen along
 * each line. Lines are spans into the sorts, which must outlive them unchanged.
 */
#include "Engine/Ui/TextBlock.h"

#include "Engine/Ui/Font.h"

#include <bit>
#include <limits>
#include <span>

namespace Engine {
namespace {

constexpr float kLineHeight = 1.15f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 8;

/// A letter of the text; its advance is a fraction of the font's size.
struct Sort {
    char32_t code;
    std::optional<Color> color;
    float advance = 0;
};
using Line = std::span<const Sort>;

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    const int ones = std::countl_one(lead);
    // The count of leading ones is the length of the sequence, or 0 for ASCII. For the bytes C3 A9
    // it is 2: the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & 0xFF >> ones;
    text.remove_prefix(1);
    for (int i = 1; i < ones && !text.empty(); ++i) {
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// Takes "<color=#RRGGBB>" or "<color=#RRGGBBAA>" off the front of the text, if it is there.
std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view kOpening = "<color=";
    if (!text.starts_with(kOpening))
        return {};
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos)
        return {};
    const std::optional<Color> color = Color::Parse(text.substr(kOpening.size(), close - kOpening.size()));
    if (color)
        text.remove_prefix(close + 1);
    return color;
}

std::vector<Sort> Parse(std::string_view text) {
    constexpr std::string_view kClosing = "</color>";
    std::vector<Sort> sorts;
    // A stack, so that a closing tag returns to the colour outside it. A closing tag with none
    // open is set as letters.
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (!colors.empty() && text.starts_with(kClosing)) {
            colors.pop_back();
            text.remove_prefix(kClosing.size());
        } else {
            sorts.push_back({TakeCodePoint(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }

    // A second pass, because an advance depends on the next letter, which is known only once the
    // tags between are gone.
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        const char32_t next = i + 1 < sorts.size() && sorts[i + 1].code > ' ' ? sorts[i + 1].code : 0;
        if (sorts[i].code >= ' ')
            sorts[i].advance = Font::For(sorts[i].code)->Advance(sorts[i].code, next);
    }
    return sorts;
}

float Width(Line line) {
    float width = 0;
    for (const Sort& sort : line)
        width += sort.advance;
    return width;
}

/// A word that is wider than the limit stays whole.
std::vector<Line> Break(Line all, float widthLimit) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    for (std::size_t i = 0; i <= all.size(); ++i) {
        const bool endsLine = i == all.size() || all[i].code == '\n';
        if (!endsLine && all[i].code != ' ')
            continue;
        // With room for five equal letters, "aa bb cc" proves too wide at its end and is broken at
        // the last space, which is dropped: "aa bb", then "cc".
        if (lastSpace > start && Width(all.subspan(start, i - start)) > widthLimit) {
            lines.push_back(all.subspan(start, lastSpace - start));
            start = lastSpace + 1;
        }
        lastSpace = i;
        if (endsLine) {
            lines.push_back(all.subspan(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

} // namespace

TextBlock::TextBlock(Setting wanted) : setting(std::move(wanted)), size(setting.size) {
    const Ref<Font> font = Font::For('H');
    if (!font)
        return;
    const std::vector<Sort> sorts = Parse(setting.text);
    const Vec2 room = setting.room;
    const bool shrinks = setting.fit != Text::Fit::Overflow && room.x > 0;
    const bool wraps = shrinks && setting.fit == Text::Fit::Wrap;

    std::vector<Line> lines;
    for (;; size *= kShrinkStep) {
        // The limit is in font sizes, like the advances: a room of 320 at size 32 allows 10.
        lines = Break(sorts, wraps ? room.x / size : std::numeric_limits<float>::max());
        extent = {0, (float(lines.size() - 1) * kLineHeight + font->CapitalHeight()) * size};
        for (const Line line : lines)
            extent.x = std::max(extent.x, Width(line) * size);
        const bool tooLarge = (shrinks && extent.x > room.x) || (wraps && room.y > 0 && extent.y > room.y);
        // At 8 or less the shrinking stops, so the text may still be too large.
        if (!tooLarge || size <= kSmallestSize)
            break;
    }

    const float alignment = float(setting.align) / float(Align::Right);
    Vec2 pen(0, extent.y / 2 - font->CapitalHeight() * size);
    for (const Line line : lines) {
        // Centred, a line of 100 in a room of 400 starts at 300 * 0.5 - 200 = -50, as x is
        // measured from the middle.
        pen.x = (room.x - Width(line) * size) * alignment - room.x / 2;
        for (const Sort& sort : line) {
            if (sort.code > ' ')
                letters.push_back({sort.code, pen, sort.color});
            pen.x += sort.advance * size;
        }
        pen.y -= kLineHeight * size;
    }
}

} // namespace Engine
