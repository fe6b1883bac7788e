/*
 * Draws one textured quad over all or part of the screen, sampling the texture that the caller has
 * bound. Fill and Blend set the blend state and then share Draw, which binds the screen, turns the
 * depth test off and hands the rectangle to the shader.
 */
#include "Engine/Render/ScreenPass.h"

#include "Engine/Render/Gl.h"
#include "Engine/Scene/Screen.h"

#include <array>

namespace Engine::ScreenPass {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform vec4 area;
out vec2 place;

void main() {
    place = corner;
    gl_Position = vec4((area.xy + area.zw * corner) * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec2 place;
uniform sampler2D picture;
out vec4 pixel;

void main() {
    pixel = texture(picture, place);
})";

struct Quad : Gl::Geometry {
    Quad() : Geometry(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
        const std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        Upload(std::as_bytes(std::span(corners)), std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}, GL_STATIC_DRAW);
    }
};

void Draw(Vec2 bottomLeft, Vec2 size) {
    static const Gl::Program program(kVertexShader, kFragmentShader);
    static const Quad quad;
    // As shares of the screen: a rectangle 200 pixels wide at x 100 on a screen of 800 gives x
    // 0.125 and width 0.25, which the shader spreads from -0.75 to -0.25 in clip space.
    const Vec4 area(bottomLeft / Screen::Size(), size / Screen::Size());
    Gl::BindScreen();
    glDisable(GL_DEPTH_TEST);
    program.Use();
    glUniform4fv(program.Uniform("area"), 1, &area.x);
    quad.Draw();
}

} // namespace

void Fill() {
    glDisable(GL_BLEND);
    Draw(Vec2(0), Screen::Size());
}

void Blend(Vec2 bottomLeft, Vec2 size) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Draw(bottomLeft, size);
}

} // namespace Engine::ScreenPass
