#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Lighting.h"

namespace Engine {

/// Draws the solid things of a list into the bound target.
void DrawMeshes(DrawList& list, const Lighting& lighting);

} // namespace Engine
