#pragma once

#include "Engine/Input/Pointers.h"
#include "Source/Code/Prelude.h"

#include <any>

namespace Engine {
class ScrollView;
class Toggle;
} // namespace Engine
class UIEventDrag;
class UIEventPointer;
template <class T>
class UIEventPointerT;

/// Binds handlers to interface elements:
///
///     UIEventListener::GetPointer(closeBtn->Host())->onClick = {this, &Panel::OnClick};
///
/// Each function finds or adds the forwarding component, replaces its parameter and keeps its handlers. For a missing
/// object it gives null.
namespace UIEventListener {

/// `go` is the node that the handler was bound to.
using VoidDelegate1 = Delegate<Ref<Node> /*go*/, const PointerEvent& /*eventData*/, const std::any& /*parameter*/>;
using VoidDelegate2 = Delegate<const PointerEvent&, const std::any&>;
using VoidDelegate3 = Delegate<Ref<Toggle>, bool /*isOn*/, const std::any&>;
template <class T>
using VoidDelegate4 = Delegate<Ref<Node>, const PointerEvent&, const T&>;

Ref<UIEventPointer> GetPointer(Ref<Node> go, std::any p = {});
Ref<UIEventPointer> GetLongPointer(Ref<Node> go, std::any p, float longMarginTime);
/// Every call subscribes to the toggle once more.
Ref<UIEventPointer> GetPointer(Ref<Toggle> toggle, std::any p = {});
Ref<UIEventDrag> GetDrag(Ref<Node> go, std::any p = {});
Ref<UIEventDrag> GetDrag(Ref<ScrollView> sr, std::any p = {});

template <class T>
Ref<UIEventPointerT<T>> GetPointerT(Ref<Node> go) {
    return go ? go->GetOrAdd<UIEventPointerT<T>>() : nullptr;
}

template <class T>
Ref<UIEventPointerT<T>> GetPointerT(Ref<Node> go, T t) {
    const Ref<UIEventPointerT<T>> pointer = GetPointerT<T>(go);
    if (pointer)
        pointer->paramT = std::move(t);
    return pointer;
}

} // namespace UIEventListener

/// All that the two pointer components do but raise the click.
class UIEventPointerBase : public Component, public PointerHandler {
public:
    std::any parameter;
    /// While there is a long-press handler, a press held for this many seconds of game time is no click.
    float longPressTimeMargin = 1;
    Ref<Toggle> toggle;

    UIEventListener::VoidDelegate1 onDown, onEnter, onExit, onUp, onLongPreseeEvent;
    UIEventListener::VoidDelegate2 onSelect, onUpdateSelect;
    UIEventListener::VoidDelegate3 onToggleValueChanged;

    void OnPointerEnter(const PointerEvent& eventData) override;
    void OnPointerExit(const PointerEvent& eventData) override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnPointerClick(const PointerEvent& eventData) override;
    void OnUpdateSelected(const PointerEvent& eventData) override;
    void OnSelect(const PointerEvent& eventData) override;
    void OnToggleValueChanged(bool isOn);

private:
    virtual void RaiseClick(const PointerEvent& eventData) = 0;
    void CheckLongPress(const PointerEvent& eventData);

    float markPressTime = 0;
};

class UIEventPointer final : public UIEventPointerBase {
public:
    UIEventListener::VoidDelegate1 onClick;

private:
    void RaiseClick(const PointerEvent& eventData) override { onClick(Host(), eventData, parameter); }
};

/// Hands its click handler a typed value in place of the parameter.
template <class T>
class UIEventPointerT final : public UIEventPointerBase {
public:
    T paramT{};
    UIEventListener::VoidDelegate4<T> onClick;

private:
    void RaiseClick(const PointerEvent& eventData) override { onClick(Host(), eventData, paramT); }
};

class UIEventDrag final : public Component, public DragHandler {
public:
    std::any parameter;
    UIEventListener::VoidDelegate1 onBeginDrag, onDrag, onEndDrag;
    /// Gets every drag first, so that an item can react to drags without taking them from its list.
    Ref<ScrollView> sr;

    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

private:
    bool PassesToList() const;
};
