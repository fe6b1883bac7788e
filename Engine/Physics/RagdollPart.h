#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Delegate.h"

#include <string>

namespace Engine {

/// One limb of a ragdoll, and the source of that limb's collision events. Its node is kept on the bone, so the collider
/// beside it is laid out in the bone's space. It is jointed, at the bone, to the part on the nearest bone above.
///
///     { "name": "rig:Head", "layer": 9, "SphereCollider": { "center": [0, 0.15, 0], "radius": 0.18 },
///       "RagdollPart": { "bone": "rig:Head", "mass": 5, "minAngles": [-40, -50, -25], "maxAngles": [40, 50, 25] } }
class RagdollPart final : public Component {
public:
    std::string bone;
    /// Kilograms.
    float mass = 5;
    /// How far the joint turns from the rest pose about the bone's axes, in degrees. Keep y within 80 either way.
    Vec3 minAngles{-30};
    Vec3 maxAngles{30};
    /// Called with the scenery that the part strikes as it falls.
    Delegate<Ref<Collider>> onCollision;

    void ListFields(FieldList& fields) override;
};

} // namespace Engine
