#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Holds its node behind an anchor, along the node's own forward axis, so that turning the node swings it round the
/// anchor. It writes the position only, and nothing while it is disabled.
class CameraRig final : public Component {
public:
    struct Motor {
        /// How far behind the anchor the rig stays unless the ground or a wall is in the way.
        float maxDistance = 4;

        void ListFields(FieldList& fields);
    };

    Ref<Node> anchor;
    Motor motor;

    /// For the frame loop.
    static void UpdateAll();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    /// By how much an obstacle keeps the rig short of its full distance.
    float m_shortening = 0;
};

/// Holds view input for a rig. The rig's rotation belongs to the game, so nothing in the engine acts on it.
class RigInputSource final : public Component {
public:
    float viewX = 0;
    float viewY = 0;
};

} // namespace Engine
