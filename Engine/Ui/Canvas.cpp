/*
 * Maps a screen of any size onto a space 750 units wide with its origin in the middle, and keeps
 * the enabled canvases in a roster for Sorted.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Screen.h"

namespace Engine {
namespace {

Roster<Canvas> g_liveCanvases;

} // namespace

float Canvas::PixelsPerUnit() {
    return float(Screen::Width()) / kWidth;
}

// On a screen 1500 pixels wide a unit is 2 pixels, so x = 100 lands on pixel 200 + 750 = 950.
Vec2 Canvas::ToScreen(Vec2 point) {
    return point * PixelsPerUnit() + Screen::Size() * 0.5f;
}

Vec2 Canvas::FromScreen(Vec2 pixel) {
    return (pixel - Screen::Size() * 0.5f) / PixelsPerUnit();
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases;
    g_liveCanvases.ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // Stable, so canvases of equal order keep the order they have in the roster.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::FitScreen() {
    if (m_fittedSize == Size())
        return;
    m_fittedSize = Size();
    SettleChildren(Host(), Frame());
}

// The width is fixed and the height follows the screen's shape; the parent's frame plays no part.
Box Canvas::FrameIn(const Box&) const {
    const Vec2 half = Vec2(kWidth, kWidth * Screen::Size().y / Screen::Size().x) * 0.5f;
    return {-half, half};
}

void Canvas::ListFields(FieldList& fields) {
    fields.Add("sortingOrder", sortingOrder);
}

void Canvas::OnCreate() {
    FitScreen();
}

void Canvas::OnEnable() {
    g_liveCanvases.Add(*this);
}

void Canvas::OnDisable() {
    g_liveCanvases.Remove(*this);
}

} // namespace Engine
