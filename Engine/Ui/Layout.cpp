/*
 * Places the active children that have a Rect in lines, and the lines one after another along the
 * axis. Arrange collects the items, measures all lines to learn the room they need, resizes its
 * own rectangle if asked, and only then walks a pen over the lines to set positions. Measure
 * serves both passes, so they agree on sizes.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Ui/Exactly.h"

namespace Engine {
namespace {

Roster<Layout> g_liveLayouts;

struct Item {
    Node* node;
    Box frame;
};

/// The room that a line of items takes: its thickness along the axis, and its length across it.
Vec2 Measure(std::span<const Item> line, int axis, float spacing) {
    Vec2 size;
    // Starts one spacing short, since each item adds one: three items of 10 with spacing 2 come to
    // -2 + 36 = 34.
    size[1 - axis] = -spacing;
    for (const Item& item : line) {
        size[axis] = std::max(size[axis], item.frame.Size()[axis]);
        size[1 - axis] += item.frame.Size()[1 - axis] + spacing;
    }
    return size;
}

} // namespace

void Layout::ArrangeAll() {
    g_liveLayouts.ForEach([](Layout& layout) { layout.Arrange(); });
}

void Layout::Arrange() {
    const Box frame = Rect::FrameOf(Host());
    std::vector<Item> items;
    for (const auto& child : Host().ChildList())
        if (const Rect* rect = Exactly<Rect>(*child); rect && child->IsActive())
            items.push_back({child.get(), rect->FrameIn(frame)});

    const int along = m_axis;
    const int across = 1 - m_axis;
    // At least 1, or the loops over the lines would never advance.
    const auto perLine = std::size_t(std::max(m_perLine, 1));
    const auto lineAt = [&](std::size_t first) {
        return std::span(items).subspan(first, std::min(perLine, items.size() - first));
    };
    Vec2 needed;
    for (std::size_t first = 0; first < items.size(); first += perLine) {
        const Vec2 size = Measure(lineAt(first), along, spacing);
        needed[along] += size[along] + (first > 0 ? spacing : 0);
        needed[across] = std::max(needed[across], size[across]);
    }

    if (Rect* own = Exactly<Rect>(Host()); own && fit) {
        Vec2 size = frame.Size();
        // Padding holds left, bottom, right, top, so an axis finds its two margins at `along` and
        // `along + 2`.
        size[along] = needed[along] + padding[along] + padding[along + 2];
        own->SetSize(size);
    }

    // The pen runs right and down from the room's top left corner.
    const Box room = Rect::FrameOf(Host()).Inset(padding);
    const Vec2 spare = room.Size() - needed;
    Vec2 pen;
    pen[along] = spare[along] * align;
    for (std::size_t first = 0; first < items.size(); first += perLine) {
        const float thickness = Measure(lineAt(first), along, spacing)[along];
        pen[across] = spare[across] / 2;
        for (const Item& item : lineAt(first)) {
            Vec2 cell = item.frame.Size();
            cell[along] = thickness;
            // y is flipped because the pen counts downwards. An item thinner than its line is
            // centred in it.
            const Vec2 middle = room.At({0, 1}) + (pen + cell * 0.5f) * Vec2(1, -1);
            const Vec3 position(middle - item.frame.Center(), 0);
            if (position != item.node->LocalPosition())
                item.node->SetLocalPosition(position);
            pen[across] += cell[across] + spacing;
        }
        pen[along] += thickness + spacing;
    }
}

void Layout::ListFields(FieldList& fields) {
    fields.Add("spacing", spacing).Add("padding", padding).Add("align", align).Add("fit", fit);
}

void Layout::OnEnable() {
    g_liveLayouts.Add(*this);
}

void Layout::OnDisable() {
    g_liveLayouts.Remove(*this);
}

void GridLayout::ListFields(FieldList& fields) {
    Layout::ListFields(fields);
    fields.Add("columns", m_perLine);
}

} // namespace Engine
