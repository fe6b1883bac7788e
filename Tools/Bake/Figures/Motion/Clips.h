#pragma once

#include "Tools/Bake/Figures/Motion/Motion.h"

#include <map>

namespace Bake {

/// Motions by their resource path under Clips/.
using Motions = std::map<std::string, Motion>;

/// Standing, walking and falling with a gun in hand.
void AddArmedClips(Motions& motions);
/// The five poses at cover, for the hero and for gunmen.
void AddCoverClips(Motions& motions);
void AddZombieClips(Motions& motions);
void AddCivilianClips(Motions& motions);

Motions AllMotions();

/// Thrown off its feet from `start`, to lie on its back. One that `wearsPack` comes to rest propped up on that.
Motion FallBackwards(const Pose& start, bool wearsPack = false);
/// Sinks to its knees from `start`, and topples on to its face.
Motion FallForwards(const Pose& start);
/// Rocked back by a bullet. Made to be played three times as fast.
Motion Flinch(const Pose& start);

} // namespace Bake
