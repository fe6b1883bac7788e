#include "Engine/Ui/Ui.h"

#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Exactly.h"
#include "Engine/Ui/ModelView.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/WorldText.h"

namespace Engine::Ui {
namespace {

constexpr float kPressedBrightness = 0.88f;
constexpr float kDisabledBrightness = 0.8f;

/// The components of a node that have a say in how it looks.
struct Element {
    const Rect* rect = nullptr;
    const Button* button = nullptr;
    const Image* image = nullptr;
    Text* text = nullptr;
    const ModelView* models = nullptr;
    const ScrollView* scrollView = nullptr;

    explicit Element(const Node& node) {
        for (const auto& component : node.Components())
            if (const Rect* found = Exactly<Rect>(*component))
                rect = found;
            else if (component->IsEnabled())
                Take(*component, image, text, button, models, scrollView);
    }

    template <class... T>
    static void Take(Component& component, T*&... slots) {
        ((slots = slots ? slots : Exactly<std::remove_const_t<T>>(component)), ...);
    }
};

/// `world` is the brush for world positions, as the elements above the node have left it.
void PaintTree(Painter& painter, const Node& node, const Box& parentFrame, Brush world) {
    const Element element(node);
    const Box frame = element.rect ? element.rect->FrameIn(parentFrame) : parentFrame;

    // A press changes only the picture: the node's scale stays free for tweens, and its edge stays under the finger.
    if (const Button* button = element.button) {
        const float depression = button->Depression();
        world.placement = world.placement.ScaledAbout(world.placement.Of(node)(frame.Center()),
                                                      Lerp(1.0f, button->pressedScale, depression));
        world.brightness *= button->interactable ? Lerp(1.0f, kPressedBrightness, depression) : kDisabledBrightness;
        world.grey |= !button->interactable;
    }

    Brush own = world;
    own.placement = world.placement.Of(node);
    if (own.placement.Area() == 0)
        return;
    if (element.image)
        painter.Paint(*element.image, frame, own);
    if (element.text) {
        Brush centered = own;
        centered.placement.origin = own.placement(frame.Center());
        painter.Paint(element.text->Typeset(frame.Size()), *element.text, centered);
    }
    if (element.models)
        return painter.batch.AddModels(*element.models, own.placement(frame));

    if (element.scrollView || (element.rect && element.rect->clip))
        world.clip = world.clip.Within(own.placement(frame));
    if (world.clip.IsEmpty())
        return;
    for (const auto& child : node.ChildList())
        if (child->IsActive() && !(element.rect && glm::length(child->LocalPosition()) > element.rect->range))
            PaintTree(painter, *child, frame, world);
}

void PaintAll(Painter& painter) {
    painter.batch.Clear();
    WorldLabel::PaintAll(painter);
    DamageNumber::PaintAll(painter);
    const Brush world{Placement::OfCanvas(), {{}, Screen::Size()}};
    for (Canvas* canvas : Canvas::Sorted()) {
        canvas->FitScreen();
        PaintTree(painter, canvas->Host(), canvas->Frame(), world);
    }
}

} // namespace

void Draw(void (*drawBackground)()) {
    static Painter painter;
    PaintAll(painter);
    // Pictures of screens and sizes long gone have filled the atlas: start afresh with what this frame needs.
    if (painter.atlas.HasOverflowed()) {
        painter.atlas.Clear();
        PaintAll(painter);
    }
    if (!painter.batch.CoversScreen())
        drawBackground();
    painter.batch.Draw(painter.atlas);
}

} // namespace Engine::Ui
