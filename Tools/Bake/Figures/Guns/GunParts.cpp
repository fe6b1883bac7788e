/*
 * Turns side views, given as (z, y), into solid parts of one mesh. Slab, Block and Tube make the
 * basic shapes, and the other parts are mostly put together from them. Every call adds to the same
 * m_mesh and leaves earlier parts as they are, so parts may overlap freely, and a detail shows
 * only where it stands proud of what it sits on.
 */
#include "Tools/Bake/Figures/Guns/GunParts.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr float kBevel = 0.008f;

/// An anticlockwise outline with every edge moved in by the bevel.
Outline Inset(const Outline& outline) {
    // Each corner moves along the sum of its two edges' inward normals, scaled so that both edges
    // shift by the bevel. At a square corner with in = (1, 0) and out = (0, 1) the move is
    // (-0.008, 0.008). The floor of 0.5 holds a sharp corner's move to twice the bevel.
    // Neighbouring points must differ, since an edge of no length has no direction.
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        inset.push_back(outline[i] +
                        Vec2(-in.y - out.y, in.x + out.x) * (kBevel / std::max(0.5f, 1 + glm::dot(in, out))));
    }
    return inset;
}

} // namespace

Gunsmith& Gunsmith::Slab(Finish finish, float width, Outline side) {
    // This sums to twice the signed area, and only the sign matters: negative means clockwise.
    // Inset would push such an outline outwards, so it is reversed first, and callers may list
    // points either way round.
    float area = 0;
    for (std::size_t i = 0; i < side.size(); ++i)
        area += side[i].x * side[(i + 1) % side.size()].y - side[i].y * side[(i + 1) % side.size()].x;
    if (area < 0)
        std::ranges::reverse(side);

    const Outline inset = Inset(side);
    const auto ring = [](const Outline& outline, float x) {
        Ring result;
        for (const Vec2& point : outline)
            result.points.emplace_back(x, point.y, point.x);
        return result;
    };
    const float x = width / 2;
    // The extruded inset gives the flat sides, and the loft wraps the bevelled rim round them. A
    // width of 0.06 puts the rings at 0.03, 0.022, -0.022 and -0.03. The width must exceed 0.016,
    // or the two middle rings would cross.
    With(m_mesh, finish).Extrude(inset, width);
    m_mesh.Loft({ring(inset, x), ring(side, x - kBevel), ring(side, kBevel - x), ring(inset, -x)}, false, false);
    return *this;
}

Gunsmith& Gunsmith::Block(Finish finish, float width, Vec2 from, Vec2 to) {
    // Taking the absolute size lets the corners come in any order.
    const Vec2 center = (from + to) / 2.0f, size = glm::abs(to - from);
    With(m_mesh, finish).Box({0, center.y, center.x}, {width, size.y, size.x});
    return *this;
}

Gunsmith& Gunsmith::Row(Finish finish, float width, Vec2 from, Vec2 to, int count, float pitch) {
    for (int i = 0; i < count; ++i)
        Block(finish, width, from + Vec2(pitch * float(i), 0), to + Vec2(pitch * float(i), 0));
    return *this;
}

Gunsmith& Gunsmith::Tube(Finish finish, const std::vector<Vec2>& profile, float y) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile)
        rings.push_back({Ellipse(kUp * point.x, Vec2(point.y), 8)});
    // The rings are stacked along the up axis, and this turn lays that axis along +z, at height y.
    const auto scope = m_mesh.Push(kUp * y, {90, 0, 0});
    With(m_mesh, finish).Loft(rings);
    return *this;
}

Gunsmith& Gunsmith::Drum(Finish finish, float width, Vec2 center, float radius) {
    return Slab(finish, width, Oval(center, Vec2(radius), radius > 0.04f ? 12 : 6));
}

Gunsmith& Gunsmith::Grip(Finish finish, Finish guard) {
    // The guard is a hook left open at the top, at y = 0.07, so the gun's body has to reach down
    // at least that far to close it.
    Slab(finish, 0.058f, {{-0.03f, 0.07f}, {-0.068f, -0.07f}, {-0.05f, -0.09f}, {0.012f, -0.085f}, {0.042f, 0.07f}});
    With(m_mesh, guard)
        .Extrude({{0.025f, 0},
                  {0.09f, 0},
                  {0.108f, 0.02f},
                  {0.108f, 0.07f},
                  {0.096f, 0.07f},
                  {0.096f, 0.025f},
                  {0.085f, 0.012f},
                  {0.025f, 0.012f}},
                 0.022f);
    With(m_mesh, kSteel).Extrude({{0.05f, 0.07f}, {0.052f, 0.04f}, {0.07f, 0.022f}, {0.066f, 0.07f}}, 0.012f);
    return *this;
}

Gunsmith& Gunsmith::Scope(Finish finish, Finish lens, float back, float front, float radius) {
    // The axis rises with the radius, which keeps the bottom of the front bell at kBore + 0.055
    // for any size. A radius of 0.04 puts the axis at 0.205.
    const float y = kBore + 0.055f + radius, length = front - back, waist = 0.62f * radius;
    const auto at = [&](float share) { return back + share * length; };
    Tube(finish,
         {{back, 0.8f * radius},
          {at(0.14f), 0.8f * radius},
          {at(0.22f), waist},
          {at(0.66f), waist},
          {at(0.8f), radius},
          {front, radius}},
         y);
    Tube(lens, {{back - 0.004f, 0.6f * radius}, {back, 0.6f * radius}}, y);
    Tube(lens, {{front, 0.85f * radius}, {front + 0.012f, 0.6f * radius}}, y);
    // Two mounts, slightly wider than the waist, clasp it at shares of 0.25 and 0.57, both within
    // the narrow stretch from 0.22 to 0.66.
    Row(kSteel, 2.05f * waist, {at(0.25f), kBore + 0.03f}, {at(0.25f) + 0.02f, y + waist}, 2, 0.32f * length);
    return Block(finish, 0.03f, {at(0.4f), y}, {at(0.4f) + 0.03f, y + waist + 0.02f});
}

Gunsmith& Gunsmith::Muzzle(float z, float radius) {
    // The disc ends 0.002 past z, so it shows in front of a barrel that ends at z.
    return Tube(0x0C0C12, {{z - 0.004f, radius}, {z + 0.002f, radius}});
}

} // namespace Bake
