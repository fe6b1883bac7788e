#pragma once

#include "Engine/Animation/Animator.h"

#include <string>

namespace Engine {

/// Keeps its node on a bone of the nearest animator above it. What is held goes below it, with its own offset.
///
///     "BoneFollower": { "bone": "rig:Grip" }
class BoneFollower final : public Component {
public:
    std::string bone;

    /// For the frame loop, once clips and ragdolls have moved.
    static void FollowAll();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    Ref<Animator> m_animator;
    int m_boneIndex = -1;
};

} // namespace Engine
