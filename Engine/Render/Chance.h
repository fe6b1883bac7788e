#pragma once

#include "Engine/Math/Math.h"

/// Random numbers for what is only seen. They come from a stream of their own, so that effects never change a run.
namespace Engine::Chance {

float Between(Vec2 range);
/// A unit vector within `spread` degrees of the forward axis, all of them equally likely.
Vec3 Direction(float spread = 180);

} // namespace Engine::Chance
