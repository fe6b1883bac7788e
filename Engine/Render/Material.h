#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Resources/Asset.h"

#include <memory>
#include <vector>

namespace Engine {

/// Recolours a model: `{"asset": "Material", "color": "#FFFFFF", "tints": ["#8FB573", "#7A4B3A", "#39465E"]}`.
class Material final : public Asset {
public:
    /// Multiplies every vertex.
    Color color;
    /// For the vertices painted Tint0, Tint1 and Tint2. Those left out are the model's own.
    std::vector<Color> tints;

    /// A copy that belongs to the caller, who may change it without changing the other users of this material.
    std::unique_ptr<Material> Copy() const;

    void ListFields(FieldList& fields) override;
};

} // namespace Engine
