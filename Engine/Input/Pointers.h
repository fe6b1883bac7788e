#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// Everything is in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last drag event.
    Vec2 delta;
    int finger = 0;
};

/// For a component that wants presses. They go to the nearest node, at or above the one hit, that has such a component.
/// The release reaches that node even if it has since been hidden or covered.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if the finger was still on the node and was neither cancelled nor scrolling a list.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The node pressed last is the selected one, and hears of it once and then on every frame.
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnUpdateSelected(const PointerEvent&) {}

    /// False keeps the click from every handler on the node.
    virtual bool AllowsClick() const { return true; }

protected:
    ~PointerHandler() = default;
};

/// For a component that wants drags, found in the same way. On the pressed node a drag begins with the first movement;
/// on a node above it, only once the finger has clearly left its place, and that ends the press.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

namespace Pointers {

/// The topmost node that takes hits at a screen point, or null.
using HitTest = Ref<Node> (*)(Vec2 pixel);

/// For the frame loop: turns the queued touches into pointer events and gestures. One finger at a time drags or makes
/// gestures; others can only press buttons.
void Dispatch(HitTest hitTest);

} // namespace Pointers

} // namespace Engine
