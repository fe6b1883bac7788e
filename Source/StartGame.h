#pragma once

#include "Source/Code/Prelude.h"

/// Registers the game's components and reads the start scene's template; null when it cannot be read. The engine must
/// be started and the resource store mounted.
Ref<Node> LoadStartScene();

/// Spawns the start scene, whose Main does the rest; the save must be open by now. The start screen opens a frame
/// later, when the tables have loaded. Returns the scene's root, or null when it cannot be read.
Ref<Node> StartGame();
