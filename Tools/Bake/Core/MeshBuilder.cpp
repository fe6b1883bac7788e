/*
 * Turns polygons and lofts into a flat list of triangles, with every corner already transformed,
 * coloured and weighted. Settings gather in one state that each later shape reads, so they must be
 * set before the shape they are for. Polygon, Loft and the caps all end in AddFace, which drops
 * empty faces, applies the transform and splits what is left into a fan. Changing the state
 * afterwards leaves finished triangles as they are.
 */
#include "Tools/Bake/Core/MeshBuilder.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace Bake {
namespace {

/// Twice the area below which a triangle is left out, as at the tip of a cone.
constexpr float kNoArea = 1e-9f;

Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

/// Averages the faces round each point of a loft. Points in one place, as at a pole, get one normal.
void SmoothNormals(std::vector<Vertex>& points, const std::vector<std::array<std::size_t, 4>>& faces) {
    std::vector<Vec3> sums(points.size());
    for (const auto& [a, b, c, d] : faces) {
        // The cross product of the diagonals is twice the quad's area in length, so large faces
        // count for more. It also holds when one edge has shrunk to a point.
        const Vec3 normal =
            glm::cross(points[c].position - points[a].position, points[d].position - points[b].position);
        for (const std::size_t index : {a, b, c, d})
            sums[index] += normal;
    }
    for (Vertex& point : points)
        for (std::size_t other = 0; other < points.size(); ++other)
            if (Coincide(point.position, points[other].position))
                point.normal += sums[other];
}

} // namespace

MeshBuilder::Scope MeshBuilder::Push(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Copied before the move, so that the scope can undo all three steps. Only settings go back;
    // triangles added meanwhile stay.
    const State saved = m_state;
    Move(position).Turn(eulerDegrees).Scale(scale);
    return {*this, saved};
}

MeshBuilder& MeshBuilder::Move(Vec3 offset) {
    // The offset is measured along the current axes: after Scale by 2, moving by 1 in x shifts the
    // origin by 2.
    m_state.transform[3] = Vec4(Transformed(offset), 1);
    return *this;
}

MeshBuilder& MeshBuilder::Turn(Vec3 eulerDegrees) {
    return Turn(FromEuler(eulerDegrees));
}

MeshBuilder& MeshBuilder::Turn(Quat rotation) {
    m_state.transform *= glm::mat4_cast(rotation);
    return *this;
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors) {
    // Scaling the three axis columns is the same as multiplying by a scale on the right; the
    // origin's column stays put.
    for (int axis = 0; axis < 3; ++axis)
        m_state.transform[axis] *= factors[axis];
    return *this;
}

MeshBuilder& MeshBuilder::Colored(Color color, Paint paint) {
    m_state.color = color;
    m_state.paint = paint;
    return *this;
}

MeshBuilder& MeshBuilder::OnBones(int first, int second, float blend) {
    m_state.weights = {first, second, blend};
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool smooth) {
    m_state.smooth = smooth;
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& points) {
    AddCap({points}, false);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, bool capStart, bool capEnd) {
    const std::size_t sides = rings.at(0).points.size();
    std::vector<Vertex> points;
    for (const Ring& ring : rings)
        for (std::size_t side = 0; side < sides; ++side)
            points.push_back(Corner(ring, side));

    std::vector<std::array<std::size_t, 4>> faces;
    for (std::size_t low = 0; low + sides < points.size(); ++low) {
        // Wraps round within one ring: with 6 sides, low = 11 gives 11 - 5 + 0 = 6, so the quad is
        // 11, 6, 12, 17.
        const std::size_t next = low - low % sides + (low + 1) % sides;
        faces.push_back({low, next, next + sides, low + sides});
    }
    if (m_state.smooth)
        SmoothNormals(points, faces);
    for (const auto& [a, b, c, d] : faces)
        AddFace({points[a], points[b], points[c], points[d]});
    // Caps make their own corners, without normals, so they stay flat and sharp-edged even on a
    // smooth loft.
    if (capStart)
        AddCap(rings.front(), true);
    if (capEnd)
        AddCap(rings.back(), false);
    return *this;
}

void MeshBuilder::AddFace(std::vector<Vertex> corners) {
    Vec3 faceNormal;
    for (std::size_t i = 2; i < corners.size(); ++i)
        faceNormal += AreaNormal(corners[0].position, corners[i - 1].position, corners[i].position);
    if (glm::length(faceNormal) < kNoArea)
        return;

    const glm::mat3 linear(m_state.transform);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& corner : corners) {
        corner.position = Transformed(corner.position);
        corner.normal =
            glm::normalize(forNormals * (glm::length(corner.normal) < kNoArea ? faceNormal : corner.normal));
    }
    // Mirroring turns the winding round. The first corner stays as the fan's centre: a, b, c, d
    // becomes a, d, c, b.
    if (glm::determinant(linear) < 0)
        std::reverse(corners.begin() + 1, corners.end());
    // A quad with two corners in one place still passes the test above, and here loses just its
    // empty half.
    for (std::size_t i = 2; i < corners.size(); ++i)
        if (glm::length(AreaNormal(corners[0].position, corners[i - 1].position, corners[i].position)) >= kNoArea)
            m_triangles.push_back({{corners[0], corners[i - 1], corners[i]}, m_state.paint});
}

void MeshBuilder::AddCap(const Ring& ring, bool reversed) {
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < ring.points.size(); ++i)
        corners.push_back(Corner(ring, i));
    // A ring is clockwise only from the loft's far end, so the cap at the start needs the opposite
    // order.
    if (reversed)
        std::ranges::reverse(corners);
    AddFace(std::move(corners));
}

Vertex MeshBuilder::Corner(const Ring& ring, std::size_t index) const {
    return {ring.points.at(index), {}, ring.color.value_or(m_state.color), ring.weights.value_or(m_state.weights)};
}

} // namespace Bake
