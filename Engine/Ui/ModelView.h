#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Shows the layer-5 models below its node inside the node's rectangle. Below it, units are metres.
///
///     "ModelView": {"yaw": 200, "pitch": 5, "height": 2.2, "focus": [0, 0.9, 0]}
class ModelView final : public Component {
public:
    Framing framing;

    void ListFields(FieldList& fields) override { framing.ListFields(fields); }
};

} // namespace Engine
