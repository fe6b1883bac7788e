/*
 * Hands its colour and tints to the field list, and copies just those two into a separately owned
 * material.
 */
#include "Engine/Render/Material.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->color = color;
    copy->tints = tints;
    return copy;
}

void Material::ListFields(FieldList& fields) {
    fields.Add("color", color).Add("tints", tints);
}

} // namespace Engine
