#pragma once

#include "Engine/Physics/Collider.h"

#include <optional>
#include <vector>

namespace Engine {

/// Bit n stands for layer n.
using LayerMask = int;
/// Ground, walls and props: what bodies fall on and agents walk on and around.
inline constexpr LayerMask kSceneryLayers = 1 << 0;
/// All but layer 2, where things are put to hide them from rays.
inline constexpr LayerMask kRayLayers = ~(1 << 2);

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

/// The nearest live collider on the given layers, but for triggers and any that the ray starts in or on. It sees nodes
/// and layers as they are at the call. The direction may be of any length.
std::optional<RayHit> CastRay(const Ray& ray, float length, LayerMask layers = kRayLayers);

/// The live colliders on the given layers whose boxes touch `region`, but for triggers and ragdoll parts.
std::vector<Ref<Collider>> SolidsIn(const Bounds& region, LayerMask layers);

/// For the frame loop: lets templates name this folder's components.
void Register();
/// For the frame loop: one step of the falling bodies, then the trigger reports.
void Step();

} // namespace Physics
} // namespace Engine
