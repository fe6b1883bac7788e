/*
 * Disables the mesh renderers on its own node and on the first child, passing over whichever is
 * absent.
 */
#include "Source/Code/Game/Controller/ControllerData/JumpTriggerData.h"

#include "Engine/Render/MeshRenderer.h"

void JumpTriggerData::OnCreate() {
    for (const Ref<Node>& node : {Ref(Host()), Host().Child(0)})
        if (const Ref<MeshRenderer> mesh = node ? node->Get<MeshRenderer>() : nullptr)
            mesh->SetEnabled(false);
}
