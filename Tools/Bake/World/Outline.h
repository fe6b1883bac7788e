#pragma once

#include "Engine/Math/Math.h"

#include <vector>

namespace Bake {

/// A convex shape on the ground plan, anticlockwise.
using Outline = std::vector<Engine::Vec2>;

Outline ConvexHull(std::vector<Engine::Vec2> points);
/// Empty when they do not overlap.
Outline Overlap(Outline shape, const Outline& window);
/// With each corner pushed outwards.
Outline Grown(const Outline& outline, float distance);
/// A point on the edge counts as inside.
bool Contains(const Outline& outline, Engine::Vec2 point);
bool Contains(const Outline& outline, const Outline& inner);
float SurfaceOf(const Outline& outline);

} // namespace Bake
