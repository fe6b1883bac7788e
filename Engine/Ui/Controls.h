#pragma once

#include "Engine/Input/Pointers.h"
#include "Engine/Scene/Delegate.h"
#include "Engine/Ui/Box.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

#include <vector>

namespace Engine {

/// An element that a finger works. While it is enabled its whole rectangle takes hits.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;

    virtual bool TakesHits() const { return true; }

    bool AllowsClick() const override { return interactable; }
    void ListFields(FieldList& fields) override;
};

/// Draws its node and all below it smaller and darker while pressed, and grey while not interactable. What a click
/// does is up to the other pointer handlers on the node.
///
///     "Button": {}
class Button final : public Control {
public:
    float pressedScale = 0.93f;

    /// From 0 at rest to 1 fully pressed.
    float Depression() const;

    void ListFields(FieldList& fields) override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool m_held = false;
    float m_releaseTime = -1;
};

/// A click flips it; `mark` is shown while it is on.
class Toggle final : public Control {
public:
    Ref<Node> mark;
    /// Called in order after every change.
    std::vector<Delegate<bool>> onChange;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool isOn);

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_isOn = false;
};

/// Shows `value` as the fill of an image and the place of a handle, both optional. Unless content makes it
/// interactable it is only a gauge, and lets touches through.
///
///     "Slider": {"value": 0.5, "fill": "#fill"}
class Slider : public Control, public DragHandler {
public:
    /// Shown as if clamped to 0..1.
    float value = 0;
    bool vertical = false;
    Ref<Image> fill;
    /// A direct child.
    Ref<Node> handle;

    Slider() { interactable = false; }

    /// For the layout pass: brings every fill and handle up to date.
    static void ArrangeAll();

    bool TakesHits() const override { return interactable; }
    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    /// The part of the rectangle that the handle's middle moves in.
    Box Track() const;
    void Arrange();
};

/// A slider that can be dragged from the start.
class ScrollBar final : public Slider {
public:
    ScrollBar() { interactable = true; }
};

/// Holds a line that the player entered, and shows it in `label`.
class InputField final : public Control {
public:
    Ref<Text> label;
    /// In characters; 0 for no limit.
    int longestText = 0;

    const std::string& Value() const { return m_value; }
    /// Cuts the text to the limit.
    void SetValue(std::string_view value);

    void ListFields(FieldList& fields) override;

private:
    std::string m_value;
};

} // namespace Engine
