/*
 * Turns pointer events into the state of buttons, toggles and sliders, and limits the text of
 * input fields. Toggles and input fields update what they show as soon as they are set. A slider
 * only stores its value on a drag; its fill and handle follow when ArrangeAll goes through the
 * enabled sliders.
 */
#include "Engine/Ui/Controls.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"

namespace Engine {
namespace {

constexpr float kButtonRiseSeconds = 0.12f;

Roster<Slider> g_liveSliders;

} // namespace

void Control::ListFields(FieldList& fields) {
    fields.Add("interactable", interactable);
}

// Falls linearly after a release: 0.06 s later it is 1 - 0.06 / 0.12 = 0.5.
float Button::Depression() const {
    return m_held ? 1 : std::max(0.0f, 1 - (Time::Real() - m_releaseTime) / kButtonRiseSeconds);
}

void Button::ListFields(FieldList& fields) {
    Control::ListFields(fields);
    fields.Add("pressedScale", pressedScale);
}

// A disabled component hears of no release.
void Button::OnDisable() {
    m_held = false;
}

void Button::OnPointerDown(const PointerEvent&) {
    m_held = interactable;
}

void Button::OnPointerUp(const PointerEvent&) {
    if (m_held)
        m_releaseTime = Time::Real();
    m_held = false;
}

void Toggle::SetOn(bool isOn) {
    // Done even without a change, so that OnCreate can bring the mark in line without calling the
    // listeners.
    if (mark)
        mark->SetActive(isOn);
    if (isOn == m_isOn)
        return;
    m_isOn = isOn;
    // The copy lets a listener change onChange during the loop.
    for (const Delegate<bool>& listener : std::vector(onChange))
        listener(isOn);
}

void Toggle::ListFields(FieldList& fields) {
    Control::ListFields(fields);
    fields.Add("isOn", m_isOn).Add("mark", mark);
}

void Toggle::OnCreate() {
    SetOn(m_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    SetOn(!m_isOn);
}

void Slider::ArrangeAll() {
    g_liveSliders.ForEach([](Slider& slider) { slider.Arrange(); });
}

// Half the handle's size is taken off each side, which keeps the handle inside: a width of 200
// with a handle of 20 leaves 180.
Box Slider::Track() const {
    const Vec2 half = handle ? Rect::FrameOf(*handle).Size() * 0.5f : Vec2(0);
    return Rect::FrameOf(Host()).Inset({half, half});
}

void Slider::Arrange() {
    const float shown = std::clamp(value, 0.0f, 1.0f);
    if (fill)
        fill->fill = shown;
    if (handle) {
        Vec3 position = handle->LocalPosition();
        // `vertical` serves as the index of the axis: 0 for x, 1 for y.
        position[vertical] = Track().At(Vec2(shown))[vertical];
        handle->SetLocalPosition(position);
    }
}

void Slider::ListFields(FieldList& fields) {
    Control::ListFields(fields);
    fields.Add("value", value).Add("vertical", vertical).Add("fill", fill).Add("handle", handle);
}

void Slider::OnEnable() {
    g_liveSliders.Add(*this);
}

void Slider::OnDisable() {
    g_liveSliders.Remove(*this);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Box track = Track();
    const float length = track.Size()[vertical];
    if (!interactable || length <= 0)
        return;
    const Vec2 point = Host().ToLocal({Canvas::FromScreen(event.position), 0});
    value = std::clamp((point - track.min)[vertical] / length, 0.0f, 1.0f);
}

void InputField::SetValue(std::string_view value) {
    m_value.clear();
    int characters = 0;
    for (const char byte : value) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Only first bytes
        // are counted, so the cut does not fall inside a character.
        const bool beginsCharacter = (byte & 0xC0) != 0x80;
        if (beginsCharacter && ++characters > longestText && longestText > 0)
            break;
        m_value += byte;
    }
    if (label)
        label->text = m_value;
}

void InputField::ListFields(FieldList& fields) {
    Control::ListFields(fields);
    fields.Add("label", label).Add("longestText", longestText);
}

} // namespace Engine
