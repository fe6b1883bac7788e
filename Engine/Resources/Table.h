#pragma once

#include "Engine/Resources/Asset.h"
#include "Engine/Scene/Fields.h"

#include <functional>

namespace Engine {

/// Reads a JSON array of objects, each with an "id". `addRow` makes the next row and returns its fields, which are
/// texts: numbers and flags are read as their text, and keys that a row does not have are passed over. Anything else
/// gives one log line and false.
bool ReadTableRows(const TextFile& table, const std::function<FieldList()>& addRow);

} // namespace Engine
