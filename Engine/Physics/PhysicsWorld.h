#pragma once

// Private to this folder.

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Roster.h"

#include <vector>

namespace Engine {

/// Every live collider and ragdoll. It keeps no spatial index, since a scene has a few hundred
/// colliders, and looking at each of them is cheaper than noticing which have moved.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Ragdoll& ragdoll);
    void Remove(Ragdoll& ragdoll);

    std::optional<RayHit> CastRay(const Ray& ray, float length, LayerMask layers);
    std::vector<Ref<Collider>> SolidsIn(const Bounds& region, LayerMask layers);
    void Step();

private:
    struct Overlap {
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool operator==(const Overlap& overlap) const;
    };

    std::vector<Overlap> FindOverlaps();
    void ReportOverlaps();

    Roster<Collider> m_solids;
    Roster<Collider> m_triggers;
    Roster<Ragdoll> m_ragdolls;
    std::vector<Overlap> m_overlaps;
    std::vector<Collider*> m_nearLimbs;
};

} // namespace Engine
