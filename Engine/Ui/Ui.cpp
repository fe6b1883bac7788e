/*
 * Runs the interface apart from its painting: it registers importers and component types, finds
 * what lies where on the screen, and makes the layout pass. ScreenBox, HitTest and LayOut each fit
 * the canvases to the screen before they use any frame. HitTest then searches the canvases through
 * HitAtOrBelow, and DispatchInput hands HitTest itself to the pointers as their way to find a
 * target.
 */
#include "Engine/Ui/Ui.h"

#include "Engine/Resources/Resources.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/DebugGui.h"
#include "Engine/Ui/Exactly.h"
#include "Engine/Ui/Font.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ModelView.h"
#include "Engine/Ui/Placement.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/WorldText.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

bool TakesHits(const std::unique_ptr<Component>& component) {
    if (!component->IsEnabled())
        return false;
    // An image answers through its own flag; any other component counts only if it is a Control
    // that agrees.
    if (const Image* image = Exactly<Image>(*component))
        return image->takesHits;
    const auto* control = dynamic_cast<const Control*>(component.get());
    return control && control->TakesHits();
}

// Searches against the order of painting: children before their node, later siblings before
// earlier ones. A node without a Rect passes its parent's frame on unchanged.
Node* HitAtOrBelow(Node& node, const Box& parentFrame, const Placement& canvas, Vec2 pixel) {
    if (!node.IsActive())
        return nullptr;
    const Rect* rect = Exactly<Rect>(node);
    const Box frame = rect ? rect->FrameIn(parentFrame) : parentFrame;
    const bool covers = canvas.Of(node).Covers(frame, pixel);
    // Nothing below a clipping node is painted outside its frame, so the whole branch is skipped.
    // Without clipping, children may stick out, and the search goes on even where the node itself
    // is missed.
    if (!covers && ((rect && rect->clip) || Exactly<ScrollView>(node)))
        return nullptr;

    const auto children = node.ChildList();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* hit = HitAtOrBelow(**child, frame, canvas, pixel))
            return hit;
    return covers && std::ranges::any_of(node.Components(), TakesHits) ? &node : nullptr;
}

void FitScreen() {
    for (Canvas* canvas : Canvas::Sorted())
        canvas->FitScreen();
}

} // namespace

Box ScreenBox(const Node& element) {
    FitScreen();
    return Placement::OfCanvas().Of(element)(Rect::FrameOf(element));
}

Ref<Node> HitTest(Vec2 pixel) {
    FitScreen();
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    // Canvases are painted in sorted order, so the last one lies on top and is asked first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Node* hit = HitAtOrBelow((*canvas)->Host(), (*canvas)->Frame(), Placement::OfCanvas(), pixel))
            return hit;
    return nullptr;
}

void Register() {
    Resources::RegisterImporter(".svg", Sprite::Import);
    Resources::RegisterImporter(".png", Sprite::Import);
    Resources::RegisterImporter(".otf", Font::Import);
    Resources::RegisterImporter(".ttc", Font::Import);

    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<ColumnLayout>("ColumnLayout");
    RegisterComponent<DamageNumber>("DamageNumber");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<Image>("Image");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<ModelView>("ModelView");
    RegisterComponent<Rect>("Rect");
    RegisterComponent<RowLayout>("RowLayout");
    RegisterComponent<ScrollBar>("ScrollBar");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Text>("Text");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<WorldLabel>("WorldLabel");
}

void DispatchInput() {
    Pointers::Dispatch(HitTest);
}

void LayOut() {
    FitScreen();
    Layout::ArrangeAll();
    ScrollView::GlideAll();
    Slider::ArrangeAll();
    DamageNumber::AgeAll();
    DebugGui::EndFrame();
}

} // namespace Engine::Ui
