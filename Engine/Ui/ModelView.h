#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Shows the layer-5 models below its node inside the node's rectangle. Below it, units are metres, and it looks at
/// them along its z axis.
///
///     "ModelView": {"target": [0, 0.9, 0], "height": 2.2}, "children": [{"name": "stand", "rotation": [0, 160, 0]}]
class ModelView final : public Component {
public:
    /// The point in the middle of the picture.
    Vec3 target;
    /// How many metres the rectangle's height covers there.
    float height = 2;
    float fieldOfView = 25;
    /// Positive looks down.
    float pitch = 8;

    void ListFields(FieldList& fields) override;
};

} // namespace Engine
