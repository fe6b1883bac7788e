#pragma once

#include "Source/Code/Prelude.h"

namespace Engine {
class Ragdoll;
}
class BaseData;
class playerData;

/// On every collider of a ragdoll: leads from a body part back to the actor or the hero whose part it is.
class RagdollColloder final : public Component {
public:
    Ref<BaseData> baseData;
    Ref<playerData> player;

    void Init(Ref<BaseData> owner) { baseData = owner; }
    void InitPlayer(Ref<playerData> owner) { player = owner; }

    /// Leaves the body to the animation, and links each of its colliders to the owner, which is one of the two.
    static void LinkAll(Ragdoll& ragdoll, Ref<BaseData> actor, Ref<playerData> hero);
};

/// False for null.
bool IsHead(Ref<Node> part);
/// Whether a ragdoll has dropped out of the world.
bool HasFallenThrough(const Node& hips);
