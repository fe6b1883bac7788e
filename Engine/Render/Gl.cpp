/*
 * Wraps the OpenGL ES objects for shaders, geometry, textures and framebuffers, and remembers
 * where in the shown framebuffer the screen lies. The destructors consult the ready flag and make
 * no GL call once it is cleared. Objects bind themselves when made, written or drawn and restore
 * nothing, so callers must expect the bindings to change.
 */
#include "Engine/Render/Gl.h"

#include "Engine/Scene/Screen.h"
#include "Engine/Scene/Strings.h"

#include <array>
#include <stdexcept>

namespace Engine::Gl {
namespace {

bool g_isReady = false;
GLuint g_screenFramebuffer = 0;
int g_screenLeft = 0;
int g_screenBottom = 0;

// Shaders and programs report failure alike, so the caller passes the matching pair of GL
// functions. A log longer than the array is cut short, still ending in a zero.
template <class Query, class ReadLog>
void Require(GLuint object, GLenum status, Query query, ReadLog readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded)
        return;
    std::array<char, 1024> log{};
    readLog(object, GLsizei(log.size()), nullptr, log.data());
    throw std::runtime_error(Concat("A shader does not build: ", log.data()));
}

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // The version directive must come first in the text, which is why sources arrive without it.
    const std::string text = Concat("#version 300 es\nprecision highp float;\n", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

// GL takes an offset into the bound buffer through a pointer parameter.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

bool IsReady() {
    return g_isReady;
}

void SetReady(bool ready) {
    g_isReady = ready;
}

DrawStats& Tally() {
    static DrawStats tally;
    return tally;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : m_id(glCreateProgram()) {
    Attach(m_id, GL_VERTEX_SHADER, vertexSource);
    Attach(m_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_id);
    Require(m_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &m_array);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
    // The vertex array must be bound first, because it records the index buffer and the attributes
    // set below. Each attribute in turn records the vertex buffer bound at the time of its pointer
    // call.
    glBindVertexArray(m_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized, GLsizei(stride),
                              BufferOffset(attribute.offset));
    }
}

Geometry::~Geometry() {
    if (!g_isReady)
        return;
    glDeleteVertexArrays(1, &m_array);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    // Brings the index buffer along with it. The vertex buffer binding is not part of the array's
    // state, so it needs a call of its own.
    glBindVertexArray(m_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    // Draw() without arguments covers this many, so it follows the latest upload.
    m_indexCount = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    // Keeps empty ranges out of the count of draw calls.
    if (indexCount == 0)
        return;
    glBindVertexArray(m_array);
    // GL wants the start in bytes: index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    Tally().triangles += int(indexCount / 3);
    ++Tally().drawCalls;
}

Texture::Texture(int width, int height, const void* pixels) {
    glGenTextures(1, &m_id);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter for shrinking expects mipmaps; with this single level the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    if (g_isReady)
        glDeleteTextures(1, &m_id);
}

void Texture::Write(int x, int y, int width, int height, const void* pixels) {
    Bind();
    // The rectangle must lie within the texture. Four bytes a pixel satisfy GL's default row
    // alignment at any width.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// The base class has made the texture by now, so Id() is valid for attaching. On destruction the
// framebuffer goes first, then the texture.
Framebuffer::Framebuffer(int width, int height) : Texture(width, height) {
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
}

Framebuffer::~Framebuffer() {
    if (g_isReady)
        glDeleteFramebuffers(1, &m_framebuffer);
}

void SetScreen(GLuint framebuffer, int left, int bottom) {
    g_screenFramebuffer = framebuffer;
    g_screenLeft = left;
    g_screenBottom = bottom;
}

bool IsScreenOffset() {
    return g_screenLeft != 0 || g_screenBottom != 0;
}

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, g_screenFramebuffer);
    // The viewport needs the same offset as Scissor, or clipped content would drift from its
    // rectangle.
    glViewport(g_screenLeft, g_screenBottom, Screen::Width(), Screen::Height());
}

// The test stays on until a caller disables it, and it limits clears as well as draws.
void Scissor(int x, int y, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    // A negative size is an error in GL and would leave the previous rectangle in force; zero lets
    // nothing through. With the screen's left at 100, x = 20 becomes 120.
    glScissor(g_screenLeft + x, g_screenBottom + y, std::max(width, 0), std::max(height, 0));
}

} // namespace Engine::Gl
