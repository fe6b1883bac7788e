#pragma once

#include "Engine/Math/Math.h"

#include <limits>

namespace Engine {

/// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

} // namespace Engine
