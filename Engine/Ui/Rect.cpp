/*
 * Works out an element's rectangle from its anchor, margin and size, and keeps its node's local
 * position in step. Rectangles are computed on request, asking the parent when they stretch. The
 * position is stored, so m_settled remembers which part of it came from the anchor and `at`, and
 * Settle moves the node by the difference when that part changes. Creation, a change of parent and
 * a new size also settle the elements below.
 */
#include "Engine/Ui/Rect.h"

#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

Anchor Spanning(Vec2 min, Vec2 max) {
    return {min, max, (min + max) * 0.5f};
}

Anchor Point(float x, float y) {
    return Spanning({x, y}, {x, y});
}

const std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"top-left", Point(0, 1)},
    {"top", Point(0.5f, 1)},
    {"top-right", Point(1, 1)},
    {"left", Point(0, 0.5f)},
    {"center", Point(0.5f, 0.5f)},
    {"right", Point(1, 0.5f)},
    {"bottom-left", Point(0, 0)},
    {"bottom", Point(0.5f, 0)},
    {"bottom-right", Point(1, 0)},
    {"stretch", Spanning({0, 0}, {1, 1})},
    {"stretch-top", Spanning({0, 1}, {1, 1})},
    {"stretch-x", Spanning({0, 0.5f}, {1, 0.5f})},
    {"stretch-bottom", Spanning({0, 0}, {1, 0})},
    {"stretch-left", Spanning({0, 0}, {0, 1})},
    {"stretch-y", Spanning({0.5f, 0}, {0.5f, 1})},
    {"stretch-right", Spanning({1, 0}, {1, 1})},
};

} // namespace

void ReadField(const FieldReader& reader, Anchor& anchor) {
    if (reader.IsText()) {
        const std::string name = reader.Text();
        const auto named = std::ranges::find_if(kNamedAnchors, [&](const auto& entry) { return entry.first == name; });
        if (named == std::end(kNamedAnchors))
            reader.Expected("an anchor such as \"top-left\" or \"stretch\"");
        anchor = named->second;
    } else if (reader.Count() == 2) {
        Vec2 point;
        ReadField(reader, point);
        // The pivot keeps its default, the middle: [0, 1] hangs the element's middle on the corner
        // where "top-left" hangs its top left corner.
        anchor = {point, point};
    } else {
        Vec4 span;
        ReadField(reader, span);
        anchor = {{span.x, span.y}, {span.z, span.w}};
    }
}

void ReadField(const FieldReader& reader, std::optional<Vec2>& value) {
    ReadField(reader, value.emplace());
}

Vec2 Rect::AnchoredPosition() {
    Settle(ParentFrame());
    // A local position of 130 with 100 settled, 20 of it from `at`, is 50 from the anchor.
    // Settling first brings the stored part up to date with the parent.
    return Vec2(Host().LocalPosition()) - m_settled + m_at;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Settle(ParentFrame());
    Host().SetLocalPosition({m_settled - m_at + position, Host().LocalPosition().z});
}

void Rect::SetSize(Vec2 size) {
    // Only the part beyond the span is stored: 340 over a span of 300 keeps 40.
    const Vec2 ownSize = size - SpanIn(ParentFrame()).Size();
    if (Coincide(ownSize, m_size))
        return;
    m_size = ownSize;
    SettleChildren(Host(), Frame());
}

Box Rect::Frame() const {
    // Without stretching the span has no size, whatever the parent's frame, so the climb through
    // the parents can be spared.
    return FrameIn(IsStretched(0) || IsStretched(1) ? ParentFrame() : Box());
}

Box Rect::FrameIn(const Box& parentFrame) const {
    const Vec2 size = SpanIn(parentFrame).Size() + m_size;
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

Box Rect::FrameOf(const Node& node) {
    if (const Ref<Rect> rect = node.GetAbove<Rect>())
        return rect->Frame();
    return {};
}

Box Rect::ParentFrame() const {
    const Ref<Node> parent = Host().Parent();
    return parent ? FrameOf(*parent) : Box();
}

Box Rect::SpanIn(const Box& parentFrame) const {
    Box span = Box{parentFrame.At(m_anchor.min), parentFrame.At(m_anchor.max)}.Inset(m_margin);
    // On an axis that does not stretch, the margin pushes the point away from the anchored side:
    // in a width from 0 to 200, a left margin of 10 puts anchor 0 at 10, and a right margin of 30
    // puts anchor 1 at 170.
    for (const int axis : {0, 1})
        if (!IsStretched(axis))
            span.min[axis] = span.max[axis] = span.At(m_anchor.min)[axis];
    return span;
}

// The node's local position is the only record of where the element is, so that code and tweens may write it freely.
// When the anchor moves, the position is moved by as much.
void Rect::Settle(const Box& parentFrame) {
    m_hadParentFrame = !parentFrame.IsEmpty();
    const Vec2 place = SpanIn(parentFrame).At(Pivot()) + m_at;
    if (place == m_settled)
        return;
    const Vec3 position = Host().LocalPosition();
    // An offset that a tween has added survives: at 110 with 100 settled, a new place of 150 gives
    // 160.
    Host().SetLocalPosition({Vec2(position) - m_settled + place, position.z});
    m_settled = place;
}

void Rect::SettleChildren(const Node& node, const Box& frame) {
    for (const auto& child : node.ChildList()) {
        const Ref<Rect> rect = child->Get<Rect>();
        if (rect)
            rect->Settle(frame);
        SettleChildren(*child, rect ? rect->FrameIn(frame) : frame);
    }
}

void Rect::ListFields(FieldList& fields) {
    fields.Add("anchor", m_anchor).Add("pivot", m_pivot).Add("at", m_at).Add("size", m_size).Add("margin", m_margin);
    // Not for content to set: a clone needs it to make sense of the position that it copies.
    fields.Add("clip", clip).Add("range", range).Add("settled", m_settled);
}

void Rect::OnCreate() {
    const Box parentFrame = ParentFrame();
    Settle(parentFrame);
    SettleChildren(Host(), FrameIn(parentFrame));
}

void Rect::OnReparent() {
    // From one element to another it stays where the change of parent put it; from outside, it keeps to its anchor.
    if (m_hadParentFrame)
        m_settled = SpanIn(ParentFrame()).At(Pivot()) + m_at;
    // Qualified, so that an override of OnCreate in a derived class does not run again.
    Rect::OnCreate();
}

} // namespace Engine
