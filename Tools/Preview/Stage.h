#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Node.h"
#include "Tools/Preview/Options.h"

namespace Preview {

/// Spawns the items under a new node. Throws std::runtime_error when one does not load.
Ref<Node> BuildStage(const Options& options);

/// A chequered floor of half-metre squares at the given height, for items that bring no map.
void AddFloor(float height);

/// The box round every model that is shown, at rest.
Bounds BoundsOf(const Node& stage);

/// What the player sees from each stand point of the levels on the stage.
std::vector<Shot> StandPointShots(const Node& stage);

} // namespace Preview
