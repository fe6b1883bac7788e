/*
 * Ties a ragdoll's colliders to their owner, and answers two questions about body parts: whether
 * one is the head, and whether the hips have dropped too far.
 */
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"

#include "Engine/Physics/Ragdoll.h"

void RagdollColloder::LinkAll(Ragdoll& ragdoll, Ref<BaseData> actor, Ref<playerData> hero) {
    ragdoll.mappingWeight = 0;
    for (const Ref<Collider>& part : ragdoll.Host().GetAllBelow<Collider>()) {
        // Linking the same ragdoll again reuses the component and overwrites both owners.
        const Ref<RagdollColloder> link = part->Host().GetOrAdd<RagdollColloder>();
        link->Init(actor);
        link->InitPlayer(hero);
    }
}

bool IsHead(Ref<Node> part) {
    return part && part->name == "rig:Head";
}

bool HasFallenThrough(const Node& hips) {
    constexpr float kLowestHeight = -10;
    return hips.LocalPosition().y < kLowestHeight;
}
