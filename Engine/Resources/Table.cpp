/*
 * Fills rows of text fields from a JSON array. The caller makes each row just before its element
 * is read, and the first error ends the load, so rows made up to then, the faulty one included,
 * stay with the caller.
 */
#include "Engine/Resources/Table.h"

#include "Engine/Resources/JsonValue.h"
#include "Engine/Scene/Log.h"

namespace Engine {

namespace {

void ReadRow(const Json& json, const std::string& place, const FieldList& fields) {
    const JsonValue row(json, place);
    if (!json.is_object() || !json.contains("id") || json["id"].is_null())
        row.Expected("an object with an id");
    for (const auto& [key, cell] : json.items()) {
        const FieldList::Field* field = fields.Find(key);
        if (!field || cell.is_null())
            continue;
        if (cell.is_structured())
            row.Member(key).Expected("a text");
        // A number or flag becomes its JSON text, 12 as "12" and true as "true". A string is
        // passed on as it is, since dump would add quotes.
        const Json text = cell.is_string() ? cell : Json(cell.dump());
        field->read(field->address, JsonValue(text, place));
    }
}

} // namespace

bool ReadTableRows(const TextFile& table, const std::function<FieldList()>& addRow) {
    try {
        const Json rows = ParseJson(table.text);
        for (std::size_t i = 0, count = JsonValue(rows, "").Count(); i < count; ++i)
            ReadRow(rows[i], Concat("row ", i + 1), addRow());
        return true;
    } catch (const ContentError& error) {
        Log::Error("Cannot load ", table.path, ": ", error.what());
        return false;
    }
}

} // namespace Engine
