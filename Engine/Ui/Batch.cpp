/*
 * Collects the interface's quads for a frame and draws them in the order they were added. AddQuad
 * writes vertices and indices, and extends the last run while mode and clip stay the same;
 * AddModels puts a run of its own in between. Draw uploads all the triangles at once and then goes
 * through the runs. It turns the positions into clip space in place, so the batch must be cleared
 * and filled again before the next Draw.
 */
#include "Engine/Ui/Batch.h"

#include "Engine/Scene/Screen.h"
#include "Engine/Ui/ModelView.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// The colour is flat because all four corners of a quad carry the same one.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() { result = texture(atlas, uv) * color; })";

constexpr std::string_view kPlainShader = R"(
flat in vec4 color;
out vec4 result;
void main() { result = color; })";

// Scales the colour by its alpha and adds a half so that the cast rounds to nearest: (1, 0.5, 0)
// at alpha 0.5 becomes the bytes 128, 64, 0, 128.
std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const Vec4 clamped = glm::clamp(color.ToVec4(), 0.0f, 1.0f);
    const Vec4 bytes = Vec4(Vec3(clamped), 1) * clamped.a * 255.0f + 0.5f;
    return {std::uint8_t(bytes.r), std::uint8_t(bytes.g), std::uint8_t(bytes.b), std::uint8_t(bytes.a)};
}

bool FillsScreen(const std::array<Batch::Corner, 4>& corners, const Box& clip) {
    // Corners 0 and 2 are opposite. A quad whose corner 0 is not the lower left gives a box that
    // cannot match the screen.
    const Box seen = clip.Within({corners[0].position, corners[2].position});
    const bool isUpright =
        corners[0].position.y == corners[1].position.y || corners[0].position.x == corners[1].position.x;
    return isUpright && glm::round(seen.min) == Vec2(0) && glm::round(seen.max) == Screen::Size();
}

} // namespace

Batch::Batch()
    : m_textured(kVertexShader, kTexturedShader), m_plain(kVertexShader, kPlainShader),
      m_geometry(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                                  {2, GL_FLOAT, offsetof(Vertex, uv)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true}}) {}

void Batch::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_runs.clear();
    m_coversScreen = false;
}

void Batch::AddQuad(const std::array<Corner, 4>& corners, Color color, Mode mode, const Box& clip) {
    // Nothing added earlier can show through such a quad, models included, so it is all dropped.
    // The flag is set after Clear, which resets it.
    if (mode == Mode::Opaque && FillsScreen(corners, clip)) {
        Clear();
        m_coversScreen = true;
    }
    if (m_runs.empty() || m_runs.back().models || m_runs.back().mode != mode || m_runs.back().area != clip)
        m_runs.push_back({mode, clip, m_indices.size()});

    const auto first = std::uint32_t(m_vertices.size());
    const auto bytes = Premultiplied(color);
    for (const Corner& corner : corners)
        m_vertices.push_back({corner.position, corner.uv, bytes});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(first + corner);
    m_runs.back().indexCount = m_indices.size() - m_runs.back().firstIndex;
}

void Batch::AddModels(const ModelView& view, const Box& area) {
    m_runs.push_back({.area = area, .models = &view});
}

void Batch::Draw(const Atlas& atlas) {
    // An empty quad in each mode has the driver compile them all now, and not in the middle of a battle.
    if (!std::exchange(m_warmedUp, true))
        for (const Mode mode : {Mode::Textured, Mode::Plain, Mode::Opaque})
            AddQuad({}, Color(), mode, {Vec2(0), Vec2(1)});

    const Vec2 toClipSpace = 2.0f / Screen::Size();
    for (Vertex& vertex : m_vertices)
        vertex.position = vertex.position * toClipSpace - 1.0f;
    m_geometry.Upload(std::as_bytes(std::span(m_vertices)), m_indices, GL_STREAM_DRAW);

    Gl::BindScreen();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const Run& run : m_runs) {
        // Both edges are rounded before subtracting, so areas that share an edge still meet: 10.4
        // to 20.6 becomes 10 to 21, a size of 11.
        const glm::ivec2 corner = glm::round(run.area.min);
        const glm::ivec2 size = glm::ivec2(glm::round(run.area.max)) - corner;
        if (run.models) {
            Renderer::DrawShowcase(run.models->Host(), run.models->framing, corner, size);
            continue;
        }
        Gl::Scissor(corner.x, corner.y, size.x, size.y);
        (run.mode == Mode::Textured ? m_textured : m_plain).Use();
        (run.mode == Mode::Opaque ? glDisable : glEnable)(GL_BLEND);
        // The colours already carry their alpha, so the source is added in full.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        atlas.Bind();
        m_geometry.Draw(run.firstIndex, run.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

} // namespace Engine
