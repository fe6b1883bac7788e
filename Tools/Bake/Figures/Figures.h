#pragma once

#include "Tools/Bake/Core/Store.h"

namespace Bake {

/// Writes the figures, their clips, weapons and cover, and the shop's icons.
void BakeFigures(const Store& store);

} // namespace Bake
