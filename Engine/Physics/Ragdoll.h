#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RagdollPart.h"
#include "Engine/Physics/Simulation.h"

#include <memory>
#include <vector>

namespace Engine {

/// The body of a figure: the RagdollParts below its node, the hips first. While the mapping weight is 0 they follow the
/// animation and cost nothing; above 0 they fall. Hiding the node takes the parts out of the world and leaves the
/// figure lying as it is.
///
///     "Ragdoll": { "animator": "#model" }
class Ragdoll final : public Component, public PoseDriver {
public:
    enum class State { Alive, Dead };

    /// When unset, the first one below the node's parent.
    Ref<Animator> animator;
    /// How much of the figure that is seen comes from the simulated body rather than the clips.
    float mappingWeight = 0;
    /// How firmly each part is held to its animated place in the world.
    float pinWeight = 1;
    /// How firmly each joint is held to its animated angle.
    float muscleWeight = 1;
    /// A dead body is limp whatever the weights, and is left alone once it lies still.
    State state = State::Alive;

    /// Whether the body is being simulated now.
    bool IsFalling() const { return m_simulation != nullptr; }

    void Drive(std::span<Pose> pose) const override;

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    struct Limb {
        Ref<RagdollPart> part;
        Ref<Collider> collider;
        std::size_t bone = 0;
        /// The limb that this one is jointed to, which comes before it; -1 for the hips.
        int parent = -1;
        /// How far the collider extends from the bone, before scaling.
        float reach = 0;
        /// The bone in the world after the last two physics steps.
        Pose previous;
        Pose latest;
    };

    void FindLimbs();
    int LimbOn(int bone) const;
    Pose InWorld(const Pose& bonePose) const;
    /// In the world: as simulated once the body has fallen, as animated before.
    Pose PoseOf(const Limb& limb) const;
    void PlaceLimb(std::size_t index) const;
    /// Adds the live colliders that a ray could hit.
    void CollectNear(const Ray& ray, float length, std::vector<Collider*>& found) const;

    void Step(float seconds);
    void TrackVelocity();
    void StartFall();
    void FollowClips(float seconds);

    std::vector<Limb> m_limbs;
    std::unique_ptr<Simulation> m_simulation;
    /// Whether the limbs hold simulated poses, moving or at rest.
    bool m_fallen = false;

    Vec3 m_velocity;
    Vec3 m_trackedPosition;
    float m_trackedAt = 0;
};

} // namespace Engine
