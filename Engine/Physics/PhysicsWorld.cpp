/*
 * Answers ray and region queries over the live colliders, and reports when overlaps with triggers
 * begin and end. Solids, triggers and ragdolls are held apart: rays test solids and limbs, region
 * queries test solids alone, and each trigger is set against all three. A step moves the ragdolls
 * first, then finds the overlaps afresh and compares them with those of the step before.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/Ragdoll.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int kLayerCount = 32;

bool IsOn(const Collider& collider, LayerMask layers) {
    // A shift by a negative count, or by 32 or more, is undefined, so a layer outside 0 to 31
    // matches no mask.
    const int layer = collider.Host().layer;
    return layer >= 0 && layer < kLayerCount && (layers >> layer & 1) != 0;
}

void Tell(const Ref<Collider>& collider, void (TriggerListener::*hook)(Ref<Collider>), const Ref<Collider>& other) {
    // By index, since a listener may add components or destroy the node.
    for (std::size_t i = 0; collider && i < collider->Host().Components().size(); ++i) {
        Component& component = *collider->Host().Components()[i];
        if (auto* listener = dynamic_cast<TriggerListener*>(&component); listener && component.IsLive())
            Faults::Guard([&] { (listener->*hook)(other); });
    }
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    (collider.isTrigger ? m_triggers : m_solids).Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Both lists are tried, since isTrigger may have changed after the collider was added.
    m_triggers.Remove(collider);
    m_solids.Remove(collider);
}

void PhysicsWorld::Add(Ragdoll& ragdoll) {
    m_ragdolls.Add(ragdoll);
}

void PhysicsWorld::Remove(Ragdoll& ragdoll) {
    m_ragdolls.Remove(ragdoll);
}

std::optional<RayHit> PhysicsWorld::CastRay(const Ray& givenRay, float length, LayerMask layers) {
    const Ray ray{givenRay.origin, Normalized(givenRay.direction)};
    if (ray.direction == Vec3(0) || !(length > 0))
        return std::nullopt;

    std::optional<RayHit> nearest;
    const auto test = [&](Collider& collider) {
        if (!IsOn(collider, layers))
            return;
        const Shape& shape = collider.WorldShape();
        // A sphere round the box makes a cheap first test: a box of 2 by 2 by 1 has a diagonal of
        // 3, so the radius is 1.5.
        if (!PassesNear(ray, length, shape.bounds.Center(), glm::length(shape.bounds.Size()) / 2))
            return;
        if (const auto entry = shape.Cast(ray, length)) {
            // Shortening the ray makes later tests look only for nearer hits, so the last hit kept
            // is the nearest.
            length = entry->distance;
            nearest = {collider, ray.At(length), entry->normal, length};
        }
    };
    m_solids.ForEach(test);
    m_ragdolls.ForEach([&](const Ragdoll& ragdoll) {
        // One list is reused to spare allocations, so two casts must not run at the same time.
        m_nearLimbs.clear();
        ragdoll.CollectNear(ray, length, m_nearLimbs);
        for (Collider* limb : m_nearLimbs)
            test(*limb);
    });
    return nearest;
}

std::vector<Ref<Collider>> PhysicsWorld::SolidsIn(const Bounds& region, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    m_solids.ForEach([&](Collider& solid) {
        if (IsOn(solid, layers) && solid.WorldShape().Touches(region))
            found.emplace_back(solid);
    });
    return found;
}

void PhysicsWorld::Step() {
    m_ragdolls.ForEach([seconds = Time::Step()](Ragdoll& ragdoll) { ragdoll.Step(seconds); });
    ReportOverlaps();
}

// Two overlapping triggers are found once from each side; taking the swapped pair as equal keeps
// them to one report.
bool PhysicsWorld::Overlap::operator==(const Overlap& overlap) const {
    return (trigger == overlap.trigger && other == overlap.other) ||
           (trigger == overlap.other && other == overlap.trigger);
}

std::vector<PhysicsWorld::Overlap> PhysicsWorld::FindOverlaps() {
    std::vector<Overlap> overlaps;
    m_triggers.ForEach([&](Collider& trigger) {
        const auto test = [&](Collider& other) {
            const Overlap overlap{trigger, other};
            // WayOutOf is empty for solids that merely touch. The loop also meets the trigger
            // itself, which the comparison of hosts rules out.
            if (&other.Host() != &trigger.Host() && trigger.WorldShape().WayOutOf(other.WorldShape()) &&
                std::ranges::count(overlaps, overlap) == 0)
                overlaps.push_back(overlap);
        };
        m_solids.ForEach(test);
        m_triggers.ForEach(test);
        m_ragdolls.ForEach([&](const Ragdoll& ragdoll) {
            for (const Ragdoll::Limb& limb : ragdoll.m_limbs)
                if (limb.collider && limb.collider->IsLive())
                    test(*limb.collider);
        });
    });
    return overlaps;
}

void PhysicsWorld::ReportOverlaps() {
    // A destroyed collider leaves a null reference in its old pair, which matches nothing found
    // now, so the end is reported to the survivor and Tell skips the null side.
    const std::vector<Overlap> before = std::exchange(m_overlaps, FindOverlaps());
    const auto reportMissing = [](const std::vector<Overlap>& these, const std::vector<Overlap>& among, auto hook) {
        for (const Overlap& overlap : these) {
            if (std::ranges::count(among, overlap) > 0)
                continue;
            Tell(overlap.trigger, hook, overlap.other);
            Tell(overlap.other, hook, overlap.trigger);
        }
    };
    reportMissing(before, m_overlaps, &TriggerListener::OnTriggerEnd);
    reportMissing(m_overlaps, before, &TriggerListener::OnTriggerBegin);
}

} // namespace Engine
