/*
 * Turns pointer, toggle and drag events into calls of delegates that interface code sets. The Get
 * functions put a forwarding component on a node and return it for the caller to assign handlers,
 * which are later called with the stored parameter. markPressTime, shared by the press, exit and
 * click handlers, tells a long hold from a click. UIEventDrag can also feed a list on another
 * node.
 */
#include "Source/Code/Frame/UiEvents/UIEventListener.h"

#include "Engine/Ui/ScrollView.h"

namespace UIEventListener {
namespace {

// The parameter is overwritten even when the caller passes none, so a second GetPointer(go) made
// to add a handler empties the one stored before.
template <class Forwarder>
Ref<Forwarder> Attach(Ref<Node> go, std::any p) {
    if (!go)
        return nullptr;
    const Ref<Forwarder> forwarder = go->GetOrAdd<Forwarder>();
    forwarder->parameter = std::move(p);
    return forwarder;
}

} // namespace

Ref<UIEventPointer> GetPointer(Ref<Node> go, std::any p) {
    return Attach<UIEventPointer>(go, std::move(p));
}

Ref<UIEventPointer> GetLongPointer(Ref<Node> go, std::any p, float longMarginTime) {
    const Ref<UIEventPointer> pointer = GetPointer(go, std::move(p));
    if (pointer)
        pointer->longPressTimeMargin = longMarginTime;
    return pointer;
}

Ref<UIEventPointer> GetPointer(Ref<Toggle> toggle, std::any p) {
    if (!toggle)
        return nullptr;
    const Ref<UIEventPointer> pointer = GetPointer(toggle->Host(), std::move(p));
    pointer->toggle = toggle;
    toggle->onChange.emplace_back(pointer, &UIEventPointer::OnToggleValueChanged);
    return pointer;
}

Ref<UIEventDrag> GetDrag(Ref<Node> go, std::any p) {
    return Attach<UIEventDrag>(go, std::move(p));
}

Ref<UIEventDrag> GetDrag(Ref<ScrollView> sr, std::any p) {
    if (!sr)
        return nullptr;
    const Ref<UIEventDrag> drag = GetDrag(sr->Host(), std::move(p));
    drag->sr = sr;
    return drag;
}

} // namespace UIEventListener

void UIEventPointerBase::OnPointerEnter(const PointerEvent& eventData) {
    onEnter(Host(), eventData, parameter);
}

void UIEventPointerBase::OnPointerExit(const PointerEvent& eventData) {
    // Restarts the hold that OnPointerClick measures, so time before the pointer left no longer
    // counts.
    markPressTime = Time::Game();
    // With a long-press handler, leaving counts as a release: onUp comes before onExit, whether or
    // not the pointer was pressed.
    if (onLongPreseeEvent)
        onUp(Host(), eventData, parameter);
    onExit(Host(), eventData, parameter);
}

void UIEventPointerBase::OnPointerDown(const PointerEvent& eventData) {
    onDown(Host(), eventData, parameter);
    if (onLongPreseeEvent)
        markPressTime = Time::Game();
}

void UIEventPointerBase::OnPointerUp(const PointerEvent& eventData) {
    onUp(Host(), eventData, parameter);
}

void UIEventPointerBase::OnPointerClick(const PointerEvent& eventData) {
    // With a margin of 1, a press at 10 and a click at 11 give 1 >= 1 and no onClick, while a
    // click at 10.8 goes through. Without a long-press handler the length does not matter.
    if (onLongPreseeEvent && Time::Game() - markPressTime >= longPressTimeMargin)
        return;
    RaiseClick(eventData);
    markPressTime = Time::Game();
}

void UIEventPointerBase::OnUpdateSelected(const PointerEvent& eventData) {
    onUpdateSelect(eventData, parameter);
}

void UIEventPointerBase::OnSelect(const PointerEvent& eventData) {
    onSelect(eventData, parameter);
}

void UIEventPointerBase::OnToggleValueChanged(bool isOn) {
    onToggleValueChanged(toggle, isOn, parameter);
}

void UIEventPointerBase::CheckLongPress(const PointerEvent& eventData) {
    if (Time::Game() - markPressTime > longPressTimeMargin)
        onLongPreseeEvent(Host(), eventData, parameter);
}

// False after GetDrag for a ScrollView, which attaches to the view's own node; sr must be set to a
// list elsewhere to pass drags on.
bool UIEventDrag::PassesToList() const {
    // A list on this very node gets the drag from the engine, and must not be moved twice.
    return sr && &sr->Host() != &Host();
}

void UIEventDrag::OnBeginDrag(const PointerEvent& eventData) {
    if (PassesToList())
        sr->OnBeginDrag(eventData);
    onBeginDrag(Host(), eventData, parameter);
}

void UIEventDrag::OnDrag(const PointerEvent& eventData) {
    if (PassesToList())
        sr->OnDrag(eventData);
    onDrag(Host(), eventData, parameter);
}

void UIEventDrag::OnEndDrag(const PointerEvent& eventData) {
    if (PassesToList())
        sr->OnEndDrag(eventData);
    onEndDrag(Host(), eventData, parameter);
}
