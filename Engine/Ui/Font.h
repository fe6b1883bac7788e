#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Resources/Asset.h"

#include <memory>
#include <unordered_map>

namespace Engine {

/// The shape of one letter in white, cut down to its ink.
struct Glyph {
    Picture picture;
    /// From the pen's place on the baseline to the picture's bottom left, in pixels.
    Vec2 offset;

    /// The shape grown by `radius` all round and smeared down by `drop`, with a clear rim to be filtered against.
    Glyph Outlined(float radius, float drop) const;
};

/// A typeface. Lengths are fractions of the font's size.
class Font final : public Asset {
public:
    explicit Font(const std::string& bytes);
    ~Font() override;

    static std::unique_ptr<Asset> Import(const std::string& bytes);
    /// The main font or, for a letter that it lacks, the fallback, which is large and is only loaded then. Null when
    /// the store has neither.
    static Ref<Font> For(char32_t letter);

    float CapitalHeight() const { return m_capitalHeight; }
    /// How far the pen moves from a letter to the one after it; `next` is 0 at the end of a line.
    float Advance(char32_t letter, char32_t next);
    Glyph Render(char32_t letter, int pixelSize);

private:
    struct Faces;

    bool Has(char32_t letter) const;

    std::unique_ptr<Faces> m_faces;
    std::unordered_map<std::uint64_t, float> m_advances;
    float m_capitalHeight = 0;
};

} // namespace Engine
