#pragma once

#include "Tools/Bake/Core/Model.h"

#include <map>

namespace Bake {

/// Models by their resource path under Models/.
using Models = std::map<std::string, Model>;

/// In the shop's order.
std::vector<Model> Heroes();
/// Many are on screen at once, so they are the plainest.
Models Zombies();
Models Gunmen();
Models Civilians();

} // namespace Bake
