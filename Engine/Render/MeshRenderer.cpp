/*
 * Adds models to the draw list, either rigid, at the matrix that SmoothMotion gives for their
 * node, or posed by an animator. SkinnedMesh looks its Animator up when it is enabled, and takes
 * the rigid path whenever it has no matching pose.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SmoothMotion.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"

namespace Engine {

void MeshRenderer::Submit(DrawList& list) const {
    if (model)
        list.AddModel(*model, material.Get(), SmoothMotion::DrawnMatrix(Host()));
}

void MeshRenderer::ListFields(FieldList& fields) {
    fields.Add("model", model).Add("material", material);
}

void SkinnedMesh::Submit(DrawList& list) const {
    // Equal, non-empty bone counts also make sure that front() below has a bone to return.
    if (!model || !m_animator || model->bones.empty() || m_animator->Bones().size() != model->bones.size())
        return MeshRenderer::Submit(list);

    // A fallen body leaves its node behind, so the figure is looked for round its root bone.
    constexpr float kReachPerHeight = 0.8f;
    const Node& space = m_animator->Host();
    const Vec3 center = space.ToWorld(m_animator->Bones().front().position);
    for (std::size_t i = 0; i < model->meshes.size(); ++i) {
        // The diagonal serves as the height: a mesh of 1 by 2 by 2 at scale 1 has a diagonal of 3
        // and a reach of 2.4.
        const float reach = kReachPerHeight * glm::length(model->meshes[i].bounds.Size() * space.WorldScale());
        if (list.view.Sees(center, reach))
            list.meshes.push_back(
                {model.Get(), material.Get(), space.WorldMatrix(), m_animator->Palette(), i, list.view.Depth(center)});
    }
}

void SkinnedMesh::OnEnable() {
    MeshRenderer::OnEnable();
    m_animator = Host().GetAbove<Animator>();
}

} // namespace Engine
