#pragma once

#include "Engine/Math/Color.h"

namespace Engine {
class DrawList;
}

/// Lines in the world for the developer's eyes. They are neither kept nor drawn until the debug view is switched on.
namespace Engine::DebugLines {

void SetVisible(bool visible);
/// `seconds` are real time.
void Add(Vec3 from, Vec3 to, Color color, float seconds);

/// For the renderer.
void Submit(DrawList& list);

} // namespace Engine::DebugLines
