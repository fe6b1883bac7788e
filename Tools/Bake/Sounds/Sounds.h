/*
 * Declares the one call that bakes the sounds into a store.
 */
#pragma once

#include "Tools/Bake/Core/Store.h"

namespace Bake {

void BakeSounds(const Store& store);

} // namespace Bake
