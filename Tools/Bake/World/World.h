#pragma once

#include "Tools/Bake/Core/Store.h"

#include <string>

namespace Bake {

/// Writes the barrel, and a model and a collision model for each layout in the Maps folder under `inputFolder`.
void BakeWorld(const std::string& inputFolder, const Store& store);

} // namespace Bake
