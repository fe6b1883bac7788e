#pragma once

#include "Engine/Physics/Collider.h"

#include <memory>

namespace Engine {

/// Makes its node fall and tumble on the scenery, in the shape of the node's collider, until it lies still.
class RigidBody final : public Component {
public:
    /// Kilograms.
    float mass = 1;

    void ListFields(FieldList& fields) override;
};

} // namespace Engine
