/*
 * Builds and combines maps from interface space to screen pixels, each an origin and two axis
 * vectors, and takes boxes and points through them.
 */
#include "Engine/Ui/Placement.h"

#include "Engine/Ui/Canvas.h"

namespace Engine {

Placement Placement::OfCanvas() {
    const float scale = Canvas::PixelsPerUnit();
    return {Canvas::ToScreen({0, 0}), {scale, 0}, {0, scale}};
}

Placement Placement::Of(const Node& node) const {
    const Mat4& world = node.WorldMatrix();
    return {(*this)(Vec2(world[3])), right * world[0].x + up * world[0].y, right * world[1].x + up * world[1].y};
}

Placement Placement::ScaledAbout(Vec2 pixel, float scale) const {
    return {pixel + (origin - pixel) * scale, right * scale, up * scale};
}

Box Placement::operator()(const Box& box) const {
    const Vec2 center = (*this)(box.Center());
    const Vec2 half = (glm::abs(right) * box.Size().x + glm::abs(up) * box.Size().y) * 0.5f;
    return {center - half, center + half};
}

// Solves for the point in the element's own space by Cramer's rule. The zero test comes first, as
// a placement that is scaled away has no inverse.
bool Placement::Covers(const Box& box, Vec2 pixel) const {
    const Vec2 way = pixel - origin;
    return Area() != 0 && box.Contains(Vec2(way.x * up.y - way.y * up.x, way.y * right.x - way.x * right.y) / Area());
}

} // namespace Engine
