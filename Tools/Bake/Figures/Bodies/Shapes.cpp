/*
 * Makes flat outlines and paints them on modelled faces by adding geometry, not textures. A Canvas
 * copies the faces it is given; Front, Pair and Back send an outline to Project, which cuts each
 * suitable face to it, lifts the piece and appends it to the mesh. The copies stay as they were,
 * so one canvas can be painted again and again, with the layer deciding what lies on top.
 */
#include "Tools/Bake/Figures/Bodies/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

/// Enough to keep two layers apart in the depth buffer at a sniper's range.
constexpr float kLayerGap = 0.004f;
// Compared with the length of a cross product, which is twice a triangle's area, so pieces of up
// to 0.00001 are dropped.
constexpr float kSliver = 2e-5f;

Vec3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

// Makes the corner where a cut crosses an edge. Bones and colour come from `a` and only the blend
// is mixed, which supposes that both ends hang on the same bones; Project sets the colour
// afterwards.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex result = a;
    result.position = Lerp(a.position, b.position, t);
    result.normal = glm::normalize(Lerp(a.normal, b.normal, t));
    result.weights.blend = Lerp(a.weights.blend, b.weights.blend, t);
    return result;
}

/// The part of a face that lies to the left of the line from `from` to `to`.
std::vector<Vertex> LeftPart(const std::vector<Vertex>& face, Vec2 from, Vec2 to) {
    const auto side = [&](const Vertex& corner) { return Winding(from, to, corner.position); };
    return Clipped(face, side, Between);
}

} // namespace

Outline Oval(Vec2 center, Vec2 radii, int sides) {
    Outline outline;
    for (const Vec3& point : Ellipse({}, radii, sides))
        outline.push_back(center + Vec2(point.x, point.z));
    return outline;
}

Outline Bar(Vec2 center, Vec2 size, float degrees) {
    Outline outline;
    for (const Vec3& point : Rectangle({}, size))
        outline.push_back(center + Vec2(FromEuler({0, 0, degrees}) * Vec3(point.x, point.z, 0)));
    return outline;
}

Finish Finish::Darker(float factor) const {
    Finish darker = *this;
    darker.color = color * Color{factor, factor, factor};
    return darker;
}

// Only triangles that exist by now can be painted. Two in a row, such as (p, q, r) and (p, r, s),
// become the one face p, q, r, s.
Canvas::Canvas(MeshBuilder& mesh, std::size_t first, Vec2 origin) : m_mesh(mesh), m_origin(origin) {
    for (std::size_t i = first; i < mesh.Triangles().size(); ++i) {
        const auto& [a, b, c] = mesh.Triangles()[i].corners;
        // Putting a fan back together as one face halves the pieces that paint is cut into.
        const bool sameFan = !m_faces.empty() && m_faces.back().front().position == a.position &&
                             m_faces.back().back().position == b.position;
        if (sameFan)
            m_faces.back().push_back(c);
        else
            m_faces.push_back({a, b, c});
    }
}

const Canvas& Canvas::Front(Finish finish, const Outline& outline, float layer) const {
    Project(finish, outline, layer, 1);
    return *this;
}

// Mirroring reverses the order of the points, which Project puts right.
const Canvas& Canvas::Pair(Finish finish, Outline outline, float layer) const {
    Front(finish, outline, layer);
    for (Vec2& point : outline)
        point.x = -point.x;
    return Front(finish, outline, layer);
}

const Canvas& Canvas::Back(Finish finish, const Outline& outline, float layer) const {
    Project(finish, outline, layer, -1);
    return *this;
}

// The outline needs at least three points, the first three not in line, as they tell its
// direction. It is made anticlockwise so that the inside is to the left of each edge; cutting a
// face by one edge after another then leaves the common part, provided the outline is convex.
void Canvas::Project(Finish finish, Outline outline, float layer, float facing) const {
    if (Winding(outline[0], outline[1], outline[2]) < 0)
        std::ranges::reverse(outline);
    for (std::vector<Vertex> piece : m_faces) {
        // The first three corners speak for the whole face. Those more than about 81 degrees away
        // from the chosen direction are left out, since paint would be smeared along them.
        if (glm::normalize(AreaNormal(piece[0], piece[1], piece[2])).z * facing < 0.15f)
            continue;
        for (std::size_t i = 0; i < outline.size(); ++i)
            piece = LeftPart(piece, m_origin + outline[i], m_origin + outline[(i + 1) % outline.size()]);
        for (Vertex& corner : piece) {
            corner.position.z += facing * kLayerGap * layer;
            corner.color = finish.color;
        }
        for (std::size_t i = 2; i < piece.size(); ++i)
            if (glm::length(AreaNormal(piece[0], piece[i - 1], piece[i])) > kSliver)
                m_mesh.Triangles().push_back({{piece[0], piece[i - 1], piece[i]}, finish.paint});
    }
}

} // namespace Bake
