#pragma once

#include "Engine/Physics/Physics.h"
#include "Source/Code/Prelude.h"

#include <span>

/// What a bullet hits along a stretch of its way, leaving out the colliders that it has `passed`. Of the first actor
/// met it prefers the head, then any other part, then the body; the scenery and whatever is on the hero's layer end the
/// search, and count only if nothing came before them.
std::optional<RayHit> ProbeBulletWay(const Ray& ray, float length, std::span<const Ref<Collider>> passed = {});
