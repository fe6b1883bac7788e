#pragma once

#include "Engine/Math/Math.h"

/// The area that the game is drawn in, in pixels counted from its bottom left. It exists without a window too.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

} // namespace Engine::Screen
