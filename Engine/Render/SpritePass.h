#pragma once

#include "Engine/Render/DrawList.h"

namespace Engine {

/// Draws the see-through things of a list over the solid ones in the bound target, all in one call.
void DrawSprites(DrawList& list);

} // namespace Engine
