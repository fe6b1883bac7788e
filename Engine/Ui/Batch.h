#pragma once

// Private to this folder.

#include "Engine/Ui/Atlas.h"

#include <array>

namespace Engine {

class ModelView;

/// A frame's worth of interface triangles, in screen pixels, drawn in order in as few calls as their state allows.
class Batch {
public:
    /// Without a GPU a pixel costs less unblended than blended, and much less plain than textured.
    enum class Mode { Textured, Plain, Opaque };

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Batch();

    void Clear();
    /// The corners go round the quad. Only what lies inside `clip` is drawn.
    void AddQuad(const std::array<Corner, 4>& corners, Color color, Mode mode, const Box& clip);
    /// The view must live until Draw.
    void AddModels(const ModelView& view, const Box& area);
    /// Whether one opaque quad hides everything behind the interface.
    bool CoversScreen() const { return m_coversScreen; }
    void Draw(const Atlas& atlas);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct Run {
        Mode mode;
        Box area;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        const ModelView* models = nullptr;
    };

    Gl::Program m_textured;
    Gl::Program m_plain;
    Gl::Geometry m_geometry;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Run> m_runs;
    bool m_coversScreen = false;
    bool m_warmedUp = false;
};

} // namespace Engine
