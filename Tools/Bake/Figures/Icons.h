#pragma once

#include "Tools/Bake/Core/Model.h"

#include <string>

namespace Bake {

/// The PNG file of a gun seen from the side, muzzle to the right, twice as wide as high.
std::string GunIcon(const Model& gun);
/// The PNG file of a figure's head and shoulders, square.
std::string PortraitIcon(const Model& figure);

} // namespace Bake
