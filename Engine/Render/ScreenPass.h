#pragma once

#include "Engine/Math/Math.h"

/// Puts the bound texture on the screen.
namespace Engine::ScreenPass {

/// Over the whole screen.
void Fill();
/// Blends a premultiplied texture over a rectangle in pixels.
void Blend(Vec2 bottomLeft, Vec2 size);

} // namespace Engine::ScreenPass
