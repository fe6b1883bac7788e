#pragma once

#include "Engine/Render/DrawList.h"

namespace Engine {

/// About how many times over the sprites of a list cover the picture.
float SpriteCoverage(const DrawList& list);

/// Draws the see-through things of a list over the solid ones in the bound target, all in one call.
void DrawSprites(DrawList& list);

} // namespace Engine
