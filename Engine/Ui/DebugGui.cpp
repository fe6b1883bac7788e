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

Ref<Node> column;
int askedFor = 0;

void AddButton() {
    const Ref<Node> node = Node::Create("button", column);
    node->Add<Rect>()->SetSize(kButtonSize);
    node->Add<Image>()->color = kButtonColor;
    node->Add<Text>()->size = kTextSize;
    node->Add<Engine::Button>();
    node->Add<ClickLatch>();
}

} // namespace

bool Button(std::string_view label) {
    if (!column) {
        column = Node::Create("DebugGui");
        column->Add<Canvas>()->sortingOrder = std::numeric_limits<int>::max();
    }
    if (askedFor == column->ChildCount())
        AddButton();

    const Ref<Node> node = column->Child(askedFor);
    const Vec2 corner(kSpacing, -kTopMargin - float(askedFor) * (kButtonSize.y + kSpacing));
    node->SetLocalPosition({Rect::FrameOf(*column).At({0, 1}) + corner + kButtonSize * Vec2(0.5f, -0.5f), 0});
    node->SetActive(true);
    node->Get<Text>()->text = label;
    ++askedFor;
    return std::exchange(node->Get<ClickLatch>()->clicked, false);
}

void EndFrame() {
    for (int i = askedFor; column && i < column->ChildCount(); ++i)
        column->Child(i)->SetActive(false);
    askedFor = 0;
}

} // namespace Engine::DebugGui
