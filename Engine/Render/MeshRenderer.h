#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Resources/Model.h"

namespace Engine {

class Animator;

/// Draws a model at its node.
class MeshRenderer : public Drawable {
public:
    Ref<Model> model;
    /// Null for the model's own colours.
    Ref<Material> material;

    void Submit(DrawList& list) const override;
    void ListFields(FieldList& fields) override;
};

/// Draws a skinned model in the pose of the nearest Animator on or above its node, in that animator's space; at rest
/// where there is none.
class SkinnedMesh final : public MeshRenderer {
public:
    void Submit(DrawList& list) const override;
    void OnEnable() override;

private:
    Ref<Animator> m_animator;
};

} // namespace Engine
