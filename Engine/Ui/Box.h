#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

/// An upright rectangle; y points up.
struct Box {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Margins are left, bottom, right, top.
    Box Inset(Vec4 margins) const { return {min + Vec2(margins.x, margins.y), max - Vec2(margins.z, margins.w)}; }

    friend bool operator==(const Box&, const Box&) = default;
};

} // namespace Engine
