#pragma once

#include "Tools/Bake/Figures/Bodies/Cast.h"

// The muzzle of each gun is marked in its template in Content/Guns.
namespace Bake {

/// The hero's guns, by their ids in the gun table.
Models Pistols();
Models Rifles();
Models SniperRifles();
/// The gunmen's guns and the axe, which are seen only from afar.
Models EnemyWeapons();

} // namespace Bake
