/*
 * Draws a list's sprites in one call, as quads that take their shapes from a single texture. That
 * texture is painted in code on first use, one square cell for each shape, from functions that
 * give brightness and coverage at a point. Each draw sorts the sprites from far to near, turns
 * them into premultiplied vertices and blends them over the bound target. A separate estimate adds
 * up how much of the picture the sprites cover.
 */
#include "Engine/Render/SpritePass.h"

#include "Engine/Render/Gl.h"

#include <algorithm>

namespace Engine {
namespace {

// Counted from the enumeration's names. The texture's cells are found by the shape's value, so the
// values must run from 0 without gaps.
constexpr int kShapeCount = int(EnumNames(ParticleShape()).size());
constexpr int kCell = 96;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 place;
out vec4 tint;

void main() {
    place = corner;
    tint = color;
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec2 place;
in vec4 tint;
uniform sampler2D shapes;
out vec4 pixel;

void main() {
    pixel = texture(shapes, place) * tint;
})";

// Must match the attributes that DrawSprites describes to the geometry, in type, count and offset.
struct SpriteVertex {
    Vec3 position;
    Vec2 corner;
    std::array<std::uint8_t, 4> color;
};

/// 1 inside a distance, 0 outside another.
float Within(float inner, float outer, float distance) {
    return 1 - glm::smoothstep(inner, outer, distance);
}

/// A cluster of balls, each lit from above.
Vec2 PuffAt(Vec2 point) {
    // Each ball is a centre and a radius. Later ones paint over earlier ones, so the order decides
    // which ball lies in front.
    static const std::array<Vec3, 6> kBalls{{{-0.1f, 0.42f, 0.48f},
                                             {0.45f, 0.2f, 0.45f},
                                             {-0.52f, 0.02f, 0.42f},
                                             {0.34f, -0.38f, 0.44f},
                                             {-0.26f, -0.44f, 0.43f},
                                             {0, 0, 0.5f}}};
    // Brightness and coverage. The brightness outside the balls still matters, as it is mixed in
    // along their soft edges.
    Vec2 result(0.8f, 0);
    for (const Vec3& ball : kBalls) {
        const Vec2 offset = (point - Vec2(ball)) / ball.z;
        const float cover = Within(0.86f, 1, glm::length(offset));
        // The brightness rises towards the top of each ball, a little to the right, and towards
        // the top of the whole puff.
        result = Lerp(result, Vec2(0.86f + 0.07f * (offset.y + 0.4f * offset.x) + 0.1f * point.y, 1), cover);
    }
    return result;
}

/// A blot with tapering arms of uneven length, each throwing off a drop.
Vec2 SplashAt(Vec2 point) {
    static constexpr std::array kArms{0.84f, 0.55f, 0.76f, 0.5f, 0.86f, 0.62f, 0.7f};
    // The distance to the blot's edge, negative inside. Taking the smallest over all parts below
    // joins them into one shape.
    float outside = glm::length(point) - 0.24f;
    for (std::size_t i = 0; i < kArms.size(); ++i) {
        // Adding the arm's length to its angle makes the spacing uneven as well.
        const float length = kArms[i], angle = 2 * kPi * float(i) / float(kArms.size()) + length;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // How far along the arm the nearest point lies. It stops at 0.72, where the arm is still
        // about 0.024 thick, so that a gap remains before the drop at 1.
        const float along = std::clamp(glm::dot(point, direction) / length, 0.f, 0.72f);
        const float arm = glm::distance(point, direction * (along * length)) - Lerp(0.19f, -0.04f, along);
        const float drop = glm::distance(point, direction * length) - 0.09f * length;
        outside = std::min({outside, arm, drop});
    }
    // Darker in the middle and bright at the rim, which begins 0.07 inside the edge.
    return {Lerp(0.68f, 1.f, Within(-0.07f, -0.01f, outside)), Within(0, 0.03f, outside)};
}

/// The brightness and the coverage of a shape at a point in -1..1.
Vec2 ShapeAt(ParticleShape shape, Vec2 point) {
    const float distance = glm::length(point);
    switch (shape) {
    case ParticleShape::Glow:
        return {1, Within(0, 1, distance) * Within(0, 1.4f, distance)};
    case ParticleShape::Puff:
        return PuffAt(point);
    case ParticleShape::Splash:
        return SplashAt(point);
    case ParticleShape::Drop:
        // The highlight sits up and to the right of the middle, and the brightness falls to 0.8
        // away from it.
        return {0.8f + 0.2f * Within(0.2f, 0.8f, glm::length(point - 0.25f)), Within(0.78f, 0.95f, distance)};
    case ParticleShape::Star: {
        const float angle = std::atan2(point.y, point.x);
        // Six spikes, where the sine is 0. The cosine makes them alternate between 0.62 and 0.38,
        // and with the soft edge of 0.35 the longest reaches 0.97, just within the cell.
        const float spike = std::pow(1 - std::abs(std::sin(3 * angle)), 1.5f) * (0.5f + 0.12f * std::cos(3 * angle));
        return {1, Within(0.22f + spike, 0.35f + spike, distance)};
    }
    case ParticleShape::Ring:
        return {1, Within(0.9f, 0.97f, distance) * (1 - Within(0.62f, 0.92f, distance))};
    case ParticleShape::Streak:
        // The squared height narrows the streak towards its ends: it fades out at 0.97 across the
        // middle, but at 0.48 when y is 0.7.
        return {1, Within(0.5f, 0.97f, std::abs(point.x) + point.y * point.y)};
    case ParticleShape::Band:
        return {1, Within(0.45f, 1, std::abs(point.x))};
    case ParticleShape::Shadow:
        return {1, Within(0.35f, 0.98f, distance)};
    case ParticleShape::Slab:
        return {1, Within(0.55f, 1, std::abs(point.x)) * Within(0.4f, 1, std::abs(point.y))};
    }
    return {};
}

/// Every shape side by side, premultiplied.
std::vector<std::array<std::uint8_t, 4>> PaintShapes() {
    std::vector<std::array<std::uint8_t, 4>> pixels;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell * kShapeCount; ++x) {
            // The first and last pixels of a cell land on exactly -1 and 1: pixel 95 gives 95 * 2
            // / 95 - 1. Rows run through all the cells, the lowest first.
            const Vec2 value = ShapeAt(ParticleShape(x / kCell), Vec2(x % kCell, y) * (2.f / (kCell - 1)) - 1.f);
            const float grey = value.x * value.y;
            pixels.push_back(ToBytes({grey, grey, grey, value.y}));
        }
    return pixels;
}

void AddVertices(const SpriteDraw& sprite, std::vector<SpriteVertex>& vertices) {
    // Half a texel in, so that filtering never reaches the next shape.
    constexpr float kLow = 0.5f / kCell;
    constexpr float kHigh = 1 - kLow;
    static const std::array<Vec2, 4> kCorners{{{kLow, kLow}, {kHigh, kLow}, {kHigh, kHigh}, {kLow, kHigh}}};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        // The first two corners share one colour and the last two the other, so a sprite can fade
        // along its length.
        const Color color = sprite.colors[i / 2];
        // Premultiplied, a colour without alpha adds light, so one blend mode serves fire and smoke alike.
        vertices.push_back({sprite.corners[i],
                            {(float(sprite.shape) + kCorners[i].x) / kShapeCount, kCorners[i].y},
                            ToBytes(color * Color{color.a, color.a, color.a, 1 - sprite.additive})});
    }
}

} // namespace

float SpriteCoverage(const DrawList& list) {
    float coverage = 0;
    for (const SpriteDraw& sprite : list.sprites) {
        Bounds seen;
        for (const Vec3& corner : sprite.corners) {
            const Vec4 clip = list.view.worldToClip * Vec4(corner, 1);
            // Halved, so that the full picture measures 1 by 1: a sprite from -0.5 to 0.5 both
            // ways counts 0.25. A corner behind the eye has no meaningful projection and counts as
            // the middle of the picture.
            seen.Add(clip.w > 0 ? glm::clamp(Vec3(clip) / clip.w, -1.f, 1.f) / 2.f : Vec3(0));
        }
        coverage += seen.Size().x * seen.Size().y;
    }
    return coverage;
}

void DrawSprites(DrawList& list) {
    static const Gl::Program program(kVertexShader, kFragmentShader);
    static const Gl::Texture shapes(kCell * kShapeCount, kCell, PaintShapes().data());
    static Gl::Geometry geometry(sizeof(SpriteVertex), {{3, GL_FLOAT, offsetof(SpriteVertex, position)},
                                                        {2, GL_FLOAT, offsetof(SpriteVertex, corner)},
                                                        {4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, color), true}});
    if (list.sprites.empty())
        return;

    // Blending needs the farthest first. Sprites of equal depth keep the order in which they were
    // added, so they do not flicker between frames. The caller's list is left sorted.
    std::ranges::stable_sort(list.sprites, std::greater(), &SpriteDraw::depth);
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const SpriteDraw& sprite : list.sprites) {
        // The indices come before the vertices, as the vertex count so far is the number of this
        // sprite's first corner.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(std::uint32_t(vertices.size()) + corner);
        AddVertices(sprite, vertices);
    }
    geometry.Upload(std::as_bytes(std::span(vertices)), indices, GL_STREAM_DRAW);

    program.Use();
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, &list.view.worldToClip[0].x);
    shapes.Bind();
    // Sprites write no depth, so that one does not cut holes into those drawn after it. The mask
    // is still off and blending still on at return.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    geometry.Draw();
}

} // namespace Engine
