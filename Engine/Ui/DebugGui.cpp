/*
 * Keeps a pool of button nodes under one canvas and hands them out by order of call: the nth call
 * of Button in a frame uses the nth child, whatever its label. ClickLatch holds a click until that
 * call next reads it. EndFrame hides the children that were not asked for and restarts the count,
 * so it must run once a frame, after the last Button.
 */
#include "Engine/Ui/DebugGui.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls.h"

#include <limits>
#include <utility>

namespace Engine::DebugGui {
namespace {

const Vec2 kButtonSize{170, 40};
constexpr float kSpacing = 4;
constexpr float kTopMargin = 170;
constexpr float kTextSize = 22;
constexpr Color kButtonColor = Color::Hex(0x141B2D, 0.7f);

class ClickLatch final : public Component, public PointerHandler {
public:
    bool clicked = false;

    void OnPointerClick(const PointerEvent&) override { clicked = true; }
};

Ref<Node> g_column;
int g_askedFor = 0;

void AddButton() {
    const Ref<Node> node = Node::Create("button", g_column);
    node->Add<Rect>()->SetSize(kButtonSize);
    node->Add<Image>()->color = kButtonColor;
    node->Add<Text>()->size = kTextSize;
    node->Add<Engine::Button>();
    node->Add<ClickLatch>();
}

} // namespace

bool Button(std::string_view label) {
    if (!g_column) {
        g_column = Node::Create("DebugGui");
        g_column->Add<Canvas>()->sortingOrder = std::numeric_limits<int>::max();
    }
    if (g_askedFor == g_column->ChildCount())
        AddButton();

    const Ref<Node> node = g_column->Child(g_askedFor);
    // The second button's top edge lies at -170 - 44 = -214 from the top of the frame.
    const Vec2 corner(kSpacing, -kTopMargin - float(g_askedFor) * (kButtonSize.y + kSpacing));
    node->SetLocalPosition({Rect::FrameOf(*g_column).At({0, 1}) + corner + kButtonSize * Vec2(0.5f, -0.5f), 0});
    node->SetActive(true);
    node->Get<Text>()->text = label;
    ++g_askedFor;
    // Reading a click clears it, so it is reported once.
    return std::exchange(node->Get<ClickLatch>()->clicked, false);
}

void EndFrame() {
    for (int i = g_askedFor; g_column && i < g_column->ChildCount(); ++i)
        g_column->Child(i)->SetActive(false);
    g_askedFor = 0;
}

} // namespace Engine::DebugGui
