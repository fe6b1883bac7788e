#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// An upright capsule that can be moved without entering the scenery.
class CharacterController final : public CapsuleCollider {
public:
    /// Moves the node by as much of `motion` as fits, sliding along what is in the way.
    void Move(Vec3 motion);
};

} // namespace Engine
