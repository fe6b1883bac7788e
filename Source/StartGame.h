#pragma once

#include "Source/Code/Prelude.h"

/// Registers the game's components and spawns the start scene, whose Main does the rest. The engine must be started,
/// the resource store mounted and the save opened. The start screen opens a frame later, when the tables have loaded.
/// Returns the scene's root, or null when it cannot be read.
Ref<Node> StartGame();
