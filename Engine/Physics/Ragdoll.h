#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RagdollPart.h"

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
    bool IsFalling() const;

    void ListFields(FieldList& fields) override;
};

} // namespace Engine
