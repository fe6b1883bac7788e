#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine {

class Animator;

/// A soft shadow on the ground below its node. On a figure (an Animator on or above the node) it lies under the body
/// wherever the pose takes it, stretches under one that is lying down, and fades under one that is in the air.
class BlobShadow final : public Drawable {
public:
    float radius = 0.55f;
    /// For a box-shaped prop: its size on the ground along its x and z. The shadow then fades out over `radius` round
    /// it.
    Vec2 base{0, 0};
    float opacity = 0.5f;

    void Submit(DrawList& list) const override;
    void ListFields(FieldList& fields) override;
    void OnEnable() override;

private:
    Ref<Animator> m_animator;
};

} // namespace Engine
