#pragma once

#include "Engine/Resources/Asset.h"
#include "Engine/Scene/Fields.h"

#include <optional>
#include <vector>

namespace Engine {

/// `addRow` makes the next row and returns its fields.
bool ReadTableRows(const TextAsset& table, const std::function<FieldList()>& addRow);

/// Reads a JSON array of objects, each with an "id", into rows whose ListFields names their text fields. Numbers and
/// flags are read as their text, and keys that a row does not have are passed over. Anything else gives one log line
/// and no table.
template <class Row>
std::optional<std::vector<Row>> ReadTable(const TextAsset& table) {
    std::vector<Row> rows;
    if (!ReadTableRows(table, [&rows] { return FieldList::Of(rows.emplace_back()); }))
        return std::nullopt;
    return rows;
}

} // namespace Engine
