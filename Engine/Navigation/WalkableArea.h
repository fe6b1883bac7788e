#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Gives agents a surface to walk on. Put one on a level's root: before its first frame it surveys the layer-0
/// colliders of the whole scene, at every height, around the nodes below it.
///
///     "WalkableArea": { "margin": 6 }
class WalkableArea final : public Component {
public:
    /// How far the surface reaches beyond the outermost nodes, in metres.
    float margin = 6;

    void ListFields(FieldList& fields) override;
};

} // namespace Engine
