#pragma once

#include "Engine/Ui/Rect.h"

#include <vector>

namespace Engine {

/// The root of a tree of interface elements: a Rect that covers the screen, 750 units wide, with the origin in its
/// middle. Later children are drawn over earlier ones. Canvases do not nest.
///
///     "Canvas": {"sortingOrder": 10}
class Canvas final : public Rect {
public:
    static constexpr float kWidth = 750;

    /// A canvas with a higher order is drawn over, and hit before, one with a lower.
    int sortingOrder = 0;

    static float PixelsPerUnit();
    /// Between screen pixels and the world positions of interface nodes.
    static Vec2 ToScreen(Vec2 point);
    static Vec2 FromScreen(Vec2 pixel);
    /// The live canvases, bottom first.
    static std::vector<Canvas*> Sorted();

    /// Follows a change of the screen's size.
    void FitScreen();

    Box FrameIn(const Box& parentFrame) const override;
    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 m_fittedSize;
};

} // namespace Engine
