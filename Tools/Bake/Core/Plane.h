#pragma once

#include "Engine/Math/Math.h"

#include <vector>

// Flat geometry that modelling, painting and the ground plan share.
namespace Bake {

/// A flat shape, by its corners.
using Outline = std::vector<Engine::Vec2>;

/// Twice the triangle's area: positive when its corners run anticlockwise, that is, when c is left of the line a to b.
inline float Winding(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The part of a convex polygon in which `side(corner)` is not negative. `between(a, b, share)` makes a new corner.
template <class Corner, class Side, class Between>
std::vector<Corner> Clipped(const std::vector<Corner>& polygon, Side side, Between between) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = side(from), toSide = side(to);
        if (fromSide >= 0)
            kept.push_back(from);
        if (fromSide * toSide < 0)
            kept.push_back(between(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

} // namespace Bake
