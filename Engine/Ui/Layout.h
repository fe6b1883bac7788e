#pragma once

#include "Engine/Ui/Rect.h"

namespace Engine {

/// While enabled, places its node's active children, in order, at the end of every frame. They keep their sizes and
/// anchors; a child without a Rect is left alone.
///
///     "ColumnLayout": {"spacing": 12, "padding": [0, 20, 0, 20], "fit": true}
///     "RowLayout": {"spacing": 16, "align": 0.5}
///     "GridLayout": {"columns": 4, "spacing": 12}
class Layout : public Component {
public:
    float spacing = 0;
    /// Left, bottom, right, top.
    Vec4 padding;
    /// Where the children gather when there is room to spare: 0 at the top (in a row, the left), 1 at the other end.
    /// Across that direction they are centred.
    float align = 0;
    /// Makes the node's own Rect as high (in a row, as wide) as the children need.
    bool fit = false;

    void Arrange();
    /// For the layout pass.
    static void ArrangeAll();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The axis along which lines follow each other, and the number of children in a line.
    Layout(int axis, int perLine) : m_perLine(perLine), m_axis(axis) {}

    int m_perLine;

private:
    int m_axis;
};

class RowLayout final : public Layout {
public:
    RowLayout() : Layout(0, 1) {}
};

class ColumnLayout final : public Layout {
public:
    ColumnLayout() : Layout(1, 1) {}
};

class GridLayout final : public Layout {
public:
    GridLayout() : Layout(1, 2) {}

    void ListFields(FieldList& fields) override;
};

} // namespace Engine
