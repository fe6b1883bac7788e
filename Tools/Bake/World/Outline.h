#pragma once

#include "Tools/Bake/Core/Plane.h"

// Shapes on the ground plan. All are convex and run anticlockwise.
namespace Bake {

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
