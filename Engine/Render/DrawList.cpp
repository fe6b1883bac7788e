/*
 * Works out what a picture can see and collects what it shows. A View derives its axes and six
 * bounding planes from the two matrices, and DrawList tests each mesh of a model against those
 * planes. Sprites and ribbons become world-space corners and are stored without such a test.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>

namespace Engine {

// Clip space is two units high, so half of the projection's vertical scale yields a share of the
// picture's height.
View::View(const Mat4& worldToEye, const Mat4& projection)
    : worldToClip(projection * worldToEye), m_zoom(projection[1][1] / 2) {
    const Mat4 eyeToWorld = glm::inverse(worldToEye);
    right = Normalized(eyeToWorld[0]);
    up = Normalized(eyeToWorld[1]);
    forward = Normalized(eyeToWorld[2]);
    eye = eyeToWorld[3];

    // A point is in view while -w <= x <= w, and likewise for y and z. Each inequality is a sum or
    // difference of two matrix rows, which gives a world-space plane that is positive inside.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // With unit normals the dot products in Sees are distances, comparable with a radius.
    for (Vec4& plane : m_planes)
        plane /= glm::length(Vec3(plane));
}

float View::ScaleAt(Vec3 point) const {
    // Keeps the division finite and positive for points at or behind the eye.
    constexpr float kNearest = 0.01f;
    return m_zoom / std::max((worldToClip * Vec4(point, 1)).w, kNearest);
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(m_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::Sees(const Bounds& box, const Mat4& toWorld) const {
    return std::ranges::all_of(m_planes, [&](Vec4 plane) {
        // Moves the plane into the box's own space, which spares transforming eight corners.
        const Vec4 local = plane * toWorld;
        // The second term is the box's reach along the normal, so this tests the corner lying
        // farthest inside.
        return glm::dot(local, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(local)), box.Size() / 2.f) >= 0;
    });
}

void DrawList::AddModel(const Model& model, const Material* material, const Mat4& toWorld) {
    for (std::size_t i = 0; i < model.meshes.size(); ++i) {
        const Bounds& box = model.meshes[i].bounds;
        if (!box.IsEmpty() && view.Sees(box, toWorld))
            meshes.push_back({&model, material, toWorld, {}, i, view.Depth(toWorld * Vec4(box.Center(), 1))});
    }
}

void DrawList::AddSprite(Vec3 center, Vec3 x, Vec3 y, ParticleShape shape, Color color, float additive, float depth) {
    sprites.push_back(
        {{center - x - y, center + x - y, center + x + y, center - x + y}, shape, {color, color}, additive, depth});
}

void DrawList::AddRibbon(Vec3 from, Vec3 to, Vec2 widths, ParticleShape shape, std::array<Color, 2> colors,
                         float additive) {
    // Perpendicular to both the strip and the line of sight; halved because each width spans both
    // sides.
    const Vec3 side = Normalized(glm::cross(to - from, view.eye - from)) / 2.f;
    sprites.push_back({{from - side * widths.x, from + side * widths.x, to + side * widths.y, to - side * widths.y},
                       shape,
                       colors,
                       additive,
                       view.Depth((from + to) / 2.f)});
}

} // namespace Engine
