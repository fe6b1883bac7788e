/*
 * Moves a content rectangle inside its window by drag, fling and spring. Drag events shift the
 * content at once and add up the distance. Glide, meant to run once a frame, turns that sum into a
 * speed and clears it; after the release it lets the speed carry the content on and pulls back any
 * overshoot.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"

#include <cmath>

namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

/// Dragged this far past its end, the content follows the finger at half its speed.
constexpr float kStretch = 30;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.5f;

Roster<ScrollView> g_liveViews;

} // namespace

void ScrollView::GlideAll() {
    g_liveViews.ForEach([](ScrollView& view) { view.Glide(Time::RealDelta()); });
}

float ScrollView::Overshoot() const {
    const Box window = Rect::FrameOf(Host());
    const Vec2 position = content->Host().LocalPosition();
    const Box frame = content->Frame();
    const float gapBelow = (position + frame.min - window.min)[Axis()];
    const float gapAbove = (window.max - position - frame.max)[Axis()];
    // The gaps add up to the window's size less the content's, so a positive sum means that the
    // content is smaller. Then only the edge where it rests counts.
    if (gapBelow + gapAbove > 0)
        return horizontal ? gapBelow : -gapAbove;
    // Positive when the content was moved too far up or right, so subtracting the result brings it
    // back.
    return std::max(gapBelow, 0.0f) - std::max(gapAbove, 0.0f);
}

void ScrollView::Shift(float distance) {
    Vec3 position = content->Host().LocalPosition();
    position[Axis()] += distance;
    content->Host().SetLocalPosition(position);
}

void ScrollView::Glide(float seconds) {
    if (!content || seconds <= 0)
        return;
    const auto kept = [&](float rate) { return std::exp(-rate * seconds); };
    if (m_dragged) {
        // While the finger holds still the frame's distance is 0, so the speed dies down and the
        // release does not fling.
        m_velocity = Lerp(m_draggedThisFrame / seconds, m_velocity, kept(kVelocitySmoothing));
        m_draggedThisFrame = 0;
        return;
    }

    const float overshoot = Overshoot();
    m_velocity *= kept(overshoot == 0 ? kFriction : kFrictionPastEnd);
    if (std::abs(m_velocity) < kRestingSpeed)
        m_velocity = 0;
    // The last half unit is taken whole, as decay alone would only creep towards the end. From 40
    // past it, a frame of 1/60 s pulls back about 8.3.
    const float pull = std::abs(overshoot) < kRestingDistance ? overshoot : overshoot * (1 - kept(kSpring));
    if (m_velocity != 0 || pull != 0)
        Shift(m_velocity * seconds - pull);
}

void ScrollView::ListFields(FieldList& fields) {
    Control::ListFields(fields);
    fields.Add("content", content).Add("horizontal", horizontal);
}

void ScrollView::OnEnable() {
    g_liveViews.Add(*this);
}

void ScrollView::OnDisable() {
    g_liveViews.Remove(*this);
    m_dragged = false;
    m_velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_dragged = interactable;
    m_draggedThisFrame = 0;
    m_velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !m_dragged)
        return;
    // At 60 units past the end, a third of the finger's movement is left.
    const float distance = event.delta[Axis()] / Canvas::PixelsPerUnit() / (1 + std::abs(Overshoot()) / kStretch);
    m_draggedThisFrame += distance;
    Shift(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragged = false;
}

} // namespace Engine
