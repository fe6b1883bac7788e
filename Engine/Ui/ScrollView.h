#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Rect.h"

namespace Engine {

/// A window on a larger child, which a finger drags and flings. It clips what lies below it. Content that is smaller
/// than the window rests at its top or left.
///
///     "ScrollView": {"content": "#content"}, "children": [
///         {"name": "content", "Rect": {"anchor": "stretch-top"}, "ColumnLayout": {"spacing": 12, "fit": true}}]
///
/// A list that only code moves needs no more than a Rect that clips.
class ScrollView final : public Control, public DragHandler {
public:
    /// A direct child.
    Ref<Rect> content;
    bool horizontal = false;

    /// For the layout pass: lets every content glide on, and spring back into its window.
    static void GlideAll();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// How far the content has been moved past its end.
    float Overshoot() const;
    void Shift(float distance);
    void Glide(float seconds);

    bool m_dragged = false;
    float m_draggedThisFrame = 0;
    float m_velocity = 0;
};

} // namespace Engine
