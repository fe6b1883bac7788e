/*
 * Lists the fields of lettering and keeps the last typeset block until a setting changes.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/TextBlock.h"

namespace Engine {

void Lettering::ListFields(FieldList& fields) {
    fields.Add("size", size).Add("color", color);
    fields.Add("outline", outline).Add("shadow", shadow).Add("outlineColor", outlineColor);
}

const TextBlock& Text::Typeset(Vec2 room) {
    TextBlock::Setting setting{text, size, room, align, fit};
    // A reference from an earlier call must not be kept: a changed setting replaces the block.
    if (!m_block || m_block->setting != setting)
        m_block = std::make_shared<TextBlock>(std::move(setting));
    return *m_block;
}

void Text::ListFields(FieldList& fields) {
    Lettering::ListFields(fields);
    fields.Add("text", text).Add("align", align).Add("fit", fit);
}

} // namespace Engine
