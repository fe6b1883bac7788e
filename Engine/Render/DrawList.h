#pragma once

#include "Engine/Render/ParticleShape.h"
#include "Engine/Resources/Model.h"

#include <span>

namespace Engine {

class Material;

inline std::array<std::uint8_t, 4> ToBytes(Color color) {
    const Vec4 scaled = glm::clamp(color.ToVec4(), 0.f, 1.f) * 255.f + 0.5f;
    return {std::uint8_t(scaled.r), std::uint8_t(scaled.g), std::uint8_t(scaled.b), std::uint8_t(scaled.a)};
}

/// Where a picture is taken from.
class View {
public:
    View(const Mat4& worldToEye, const Mat4& projection);

    Mat4 worldToClip;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;

    float Depth(Vec3 point) const { return glm::dot(point - eye, forward); }
    /// The share of the picture's height that a length of 1 takes up at a point ahead.
    float ScaleAt(Vec3 point) const;

    /// Both may say yes to what lies just outside.
    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Bounds& box, const Mat4& toWorld) const;

private:
    std::array<Vec4, 6> m_planes;
    float m_zoom;
};

struct MeshDraw {
    const Model* model;
    const Material* material;
    Mat4 toWorld;
    /// Empty for a model at rest.
    std::span<const Mat4> palette;
    std::size_t meshIndex = 0;
    float depth = 0;
    bool fogged = true;
};

/// A see-through quadrilateral. Its corners run from the shape's bottom left through bottom right and top right.
struct SpriteDraw {
    std::array<Vec3, 4> corners;
    ParticleShape shape;
    /// At the shape's bottom and at its top.
    std::array<Color, 2> colors;
    float additive = 0;
    /// The farthest is drawn first.
    float depth = 0;
};

/// All that one picture shows.
class DrawList {
public:
    explicit DrawList(const View& from) : view(from) {}

    const View view;
    std::vector<MeshDraw> meshes;
    /// Small solid things that change every frame, in world space.
    Mesh loose;
    std::vector<SpriteDraw> sprites;

    /// Adds those of the model's meshes that are in view.
    void AddModel(const Model& model, const Material* material, const Mat4& toWorld);
    /// `x` and `y` lead from the centre to the shape's right and top.
    void AddSprite(Vec3 center, Vec3 x, Vec3 y, ParticleShape shape, Color color, float additive, float depth);
    /// A strip between two points that turns its face to the eye; the pairs are for `from` and `to`.
    void AddRibbon(Vec3 from, Vec3 to, Vec2 widths, ParticleShape shape, std::array<Color, 2> colors, float additive);
};

} // namespace Engine
