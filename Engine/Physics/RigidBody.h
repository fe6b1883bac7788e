#pragma once

#include "Engine/Physics/Simulation.h"

#include <memory>

namespace Engine {

/// Makes its node fall and tumble on the scenery, in the shape of the node's collider, until it lies still.
class RigidBody final : public Component {
public:
    /// Kilograms.
    float mass = 1;

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    std::unique_ptr<Simulation> m_simulation;
    Pose m_previous;
    bool m_resting = false;
};

} // namespace Engine
