#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Box.h"

/// The interface as a whole. All but Draw work without a window.
namespace Engine::Ui {

/// The upright box round an element, in screen pixels.
Box ScreenBox(const Node& element);
/// The topmost element that takes hits at a screen pixel, or null.
Ref<Node> HitTest(Vec2 pixel);

/// For the frame loop.
void Register();
void DispatchInput();
void LayOut();
/// Calls `drawBackground` first, unless the interface would hide all of it.
void Draw(void (*drawBackground)());

} // namespace Engine::Ui
