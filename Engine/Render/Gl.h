#pragma once

#include "Engine/Render/Renderer.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>

/// The few OpenGL chores that the world and the interface share. Private to the engine: include it from .cpp files and
/// other private headers only. A process has one context, which lasts as long as it does, so these objects may be
/// statics; they must not be made before a window is open.
namespace Engine::Gl {

/// Whether a window is open.
bool IsReady();
/// For the window. Once it is closed, what is left of these objects is dropped without a call.
void SetReady(bool ready);

/// What Geometry has drawn since the renderer last reset it.
DrawStats& Tally();

class Program {
public:
    /// The sources come without the version and precision lines. A failure to compile throws.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(m_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    GLuint m_id;
};

/// One input of a vertex shader; its place in the list is its `layout(location)`.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
    /// Whether bytes arrive as 0..1.
    bool normalized = false;
};

/// Vertices and the triangles between them.
class Geometry {
public:
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    /// `usage` is GL_STATIC_DRAW, or GL_STREAM_DRAW for what is replaced every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);

    /// Both count towards the frame's statistics.
    void Draw() const { Draw(0, m_indexCount); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GLuint m_array = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    std::size_t m_indexCount = 0;
};

/// RGBA, filtered linearly, clamped at the edges, without mipmaps.
class Texture {
public:
    /// Null pixels leave it undefined.
    Texture(int width, int height, const void* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Write(int x, int y, int width, int height, const void* pixels);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_id); }
    GLuint Id() const { return m_id; }

private:
    GLuint m_id = 0;
};

/// A texture that can be drawn into. It is left bound for drawing when it is made.
class Framebuffer : public Texture {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();

    GLuint Name() const { return m_framebuffer; }

private:
    GLuint m_framebuffer = 0;
};

/// For the window: the framebuffer that is shown, and where in it the screen's bottom left lies (past a side bar).
void SetScreen(GLuint framebuffer, int left, int bottom);
bool IsScreenOffset();
/// Draws into the screen from here on, with a viewport that covers it.
void BindScreen();
/// Switches the scissor test on for a rectangle in screen pixels.
void Scissor(int x, int y, int width, int height);

} // namespace Engine::Gl
