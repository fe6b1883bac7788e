#pragma once

// Private to this folder.

#include "Engine/Render/Gl.h"
#include "Engine/Ui/Box.h"
#include "Engine/Ui/Sprite.h"

#include <optional>
#include <unordered_map>

namespace Engine {

/// The one texture that the interface is drawn from, premultiplied. Sprites and letters enter it when first shown.
class Atlas {
public:
    /// A part of a picture that has something to show, in fractions of the picture.
    struct Patch {
        Box part;
        /// Set when the part is all one colour, and can be drawn without the texture.
        std::optional<Color> plain;
    };

    struct Entry {
        /// Texture coordinates; min belongs to the picture's bottom left.
        Box uv;
        /// In pixels. The offset is a glyph's.
        Vec2 size;
        Vec2 offset;
        std::vector<Patch> patches;
    };

    Atlas();

    const Entry& Of(const Sprite& sprite, float widthInPixels);
    /// With a radius or a drop (in pixels), the letter's outline.
    const Entry& Of(char32_t letter, int pixelSize, float radius = 0, float drop = 0);
    /// Where the texture is white.
    Vec2 White() const { return m_white; }

    /// Whether something found no room since the last Clear, and was given an entry that shows nothing.
    bool HasOverflowed() const { return m_overflowed; }
    void Clear();
    void Bind() const { m_texture.Bind(); }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Shelf* FindShelf(int width, int height);
    Entry Store(const Picture& picture);

    Gl::Texture m_texture;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, Entry> m_sprites;
    std::unordered_map<std::uint64_t, Entry> m_letters;
    Vec2 m_white;
    bool m_overflowed = false;
};

} // namespace Engine
