#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Box.h"

#include <limits>
#include <optional>

namespace Engine {

class FieldReader;

/// Where an element hangs in its parent's rectangle, in fractions of it. It stretches along an axis on which min and
/// max differ. Content writes a point [x, y], a span [minX, minY, maxX, maxY], or a name, which also sets the pivot:
///
///     top-left     top     top-right       stretch                       fills the parent
///     left         center  right           stretch-top, -x, -bottom      the whole width, at that height
///     bottom-left  bottom  bottom-right    stretch-left, -y, -right      the whole height, at that side
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    Vec2 pivot{0.5f};
};
void ReadField(const FieldReader& reader, Anchor& anchor);
void ReadField(const FieldReader& reader, std::optional<Vec2>& value);

/// The rectangle of an interface element, in canvas units with y up. The node's local position is where its pivot lies,
/// measured from the parent's pivot; the anchored position is the same point measured from the anchor, and setting
/// either changes both. A node without a Rect shares its parent's rectangle.
///
///     "Rect": {"anchor": "top-left", "at": [24, -60], "size": [88, 88]}
///     "Rect": {"anchor": "stretch-bottom", "size": [0, 150], "margin": [24, 0, 24, 0]}
///
/// anchor   see Anchor; "center" unless given
/// at       the anchored position to start from
/// size     along a stretched axis it is added to the span
/// margin   left, bottom, right, top: kept clear inside the span that it stretches over
/// pivot    [x, y] in fractions of the rectangle: the point that is placed, and that it turns and scales about
/// clip     true cuts what lies below it to the rectangle
/// range    children farther than this from the pivot are not drawn: the edge of a round dial
class Rect : public Component {
public:
    bool clip = false;
    float range = std::numeric_limits<float>::infinity();

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return Frame().Size(); }
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space, where the pivot is the origin.
    Box Frame() const;
    /// The same for a caller that has the parent's at hand.
    virtual Box FrameIn(const Box& parentFrame) const;
    bool IsStretched(int axis) const { return m_anchor.min[axis] != m_anchor.max[axis]; }

    /// The rectangle of any node, with a Rect or without; empty outside the interface.
    static Box FrameOf(const Node& node);

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnReparent() override;

protected:
    /// Moves the elements below the node, shown or not, to where their anchors are now.
    static void SettleChildren(const Node& node, const Box& frame);

private:
    Vec2 Pivot() const { return m_pivot.value_or(m_anchor.pivot); }
    Box ParentFrame() const;
    Box SpanIn(const Box& parentFrame) const;
    void Settle(const Box& parentFrame);

    Anchor m_anchor;
    std::optional<Vec2> m_pivot;
    Vec2 m_at;
    Vec2 m_size;
    Vec4 m_margin;
    /// How much of the node's local position comes from the anchor and from `at`.
    Vec2 m_settled;
    bool m_hadParentFrame = false;
};

} // namespace Engine
