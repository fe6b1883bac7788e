#include "Engine/Physics/CharacterController.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Node.h"

#include <cmath>

namespace Engine {

void CharacterController::Move(Vec3 motion) {
    if (!IsLive() || WorldShape().radius <= 0)
        return;
    // Half a radius at a time, so that the way out of a wall is always the way it was entered.
    const int strides = int(std::ceil(2 * glm::length(motion) / WorldShape().radius));
    for (int stride = 0; stride < strides; ++stride) {
        Host().SetPosition(Host().Position() + motion / float(strides));
        for (const Ref<Collider>& solid : Physics::SolidsIn(WorldShape().bounds, kSceneryLayers))
            if (const auto wayOut = WorldShape().WayOutOf(solid->WorldShape()); wayOut && &solid->Host() != &Host())
                Host().SetPosition(Host().Position() + *wayOut);
    }
}

} // namespace Engine
