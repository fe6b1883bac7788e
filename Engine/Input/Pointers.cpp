/*
 * Turns queued touches into presses, drags, clicks and gestures. Dispatch first handles the
 * touches in order: a down creates a Finger with its targets, a move just stores the position, and
 * an up or a cancel releases the finger. Then it reports the movement of each finger still down,
 * once per frame. A finger that hits no node raises gestures; one that hits a node sends events to
 * the handlers at or above it.
 */
#include "Engine/Input/Pointers.h"

#include "Engine/Input/Gestures.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Screen.h"

#include <algorithm>
#include <utility>

namespace Engine::Pointers {
namespace {

/// How far a finger may wander, in screen widths, and still count as staying in place.
constexpr float kSlop = 0.02f;

// `event.position` is the newest position, and `reportedPosition` the one that handlers last heard
// of; the difference becomes the next delta. `hasWandered` stays set even if the finger comes
// back.
struct Finger {
    PointerEvent event;
    Vec2 reportedPosition;
    Ref<Node> hovered;
    Ref<Node> pressed;
    Ref<Node> dragTarget;
    bool isGesture = false;
    bool isDragging = false;
    bool hasWandered = false;
};

std::vector<Finger> g_fingers;
Ref<Node> g_selected;

/// Enabled is enough: a node that was hidden under the finger must still hear of the release.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<Node> node) {
    std::vector<Ref<Handler>> handlers;
    if (node)
        for (const auto& component : node->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsEnabled())
                handlers.emplace_back(handler, component->Id());
    return handlers;
}

// Climbs from the node itself towards the root; null if no node on the way has an enabled handler
// of this kind.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && HandlersOn<Handler>(node).empty())
        node = node->Parent();
    return node;
}

template <class Handler>
void Send(Ref<Node> node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // The handlers are listed before the first one runs, so a hook may change the node's
    // components. Each is tested again just before its call.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node))
        if (handler)
            Faults::Guard([&] { (*handler.*hook)(event); });
}

void Raise(Gestures::Kind kind, const Finger& finger) {
    Gestures::Raise(kind, {finger.event.pressPosition, finger.event.position, finger.event.delta});
}

void Hover(Finger& finger, Ref<Node> node) {
    if (node == finger.hovered)
        return;
    Send(finger.hovered, &PointerHandler::OnPointerExit, finger.event);
    finger.hovered = node;
    Send(node, &PointerHandler::OnPointerEnter, finger.event);
}

// A refused finger is not stored, so its later moves and its release find nothing and have no
// effect.
void Press(const Touch& touch, HitTest hitTest) {
    const Ref<Node> hit = hitTest(touch.position);
    Finger finger{{touch.position, touch.position, {}, touch.finger}, touch.position};
    finger.pressed = NearestWith<PointerHandler>(hit);
    finger.dragTarget = NearestWith<DragHandler>(hit);
    finger.isGesture = !hit;

    const bool wouldSteer = finger.isGesture || finger.dragTarget;
    // Steering means making gestures or having a drag target. While one finger steers, a second on
    // a list is refused, but one on a plain button is accepted unless that button is already
    // pressed.
    const auto isInTheWay = [&](const Finger& other) {
        return (wouldSteer && (other.isGesture || other.dragTarget)) ||
               (finger.pressed && other.pressed == finger.pressed);
    };
    if (std::ranges::any_of(g_fingers, isInTheWay))
        return;

    Hover(finger, finger.pressed);
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
    // A press that finds no handler clears the selection.
    if (g_selected != finger.pressed) {
        g_selected = finger.pressed;
        Send(g_selected, &PointerHandler::OnSelect, finger.event);
    }
    if (finger.isGesture)
        Raise(Gestures::Kind::TouchStart, finger);
    g_fingers.push_back(finger);
}

void Drag(Finger& finger) {
    if (!finger.isDragging) {
        const bool takesOverPress = finger.dragTarget != finger.pressed;
        // With the drag target above the pressed node, small movements leave the press alone, so
        // that a shaky tap on a button in a list still clicks.
        if (!finger.dragTarget || (takesOverPress && finger.pressed && !finger.hasWandered))
            return;
        finger.isDragging = true;
        // The pressed node gets its release now, and clearing `pressed` keeps a click from
        // following. A drag on the pressed node itself leaves the press standing.
        if (takesOverPress)
            Send(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, finger.event);
        Send(finger.dragTarget, &DragHandler::OnBeginDrag, finger.event);
    }
    Send(finger.dragTarget, &DragHandler::OnDrag, finger.event);
}

/// Tells of all the movement since the last report at once, however many touches it came in.
void Report(Finger& finger, HitTest hitTest) {
    PointerEvent& event = finger.event;
    // Moves from 10 to 14 and on to 20 within a frame give one delta of 10.
    event.delta = event.position - std::exchange(finger.reportedPosition, event.position);
    if (finger.isGesture) {
        Raise(Gestures::Kind::TouchHeld, finger);
    } else if (event.delta != Vec2(0)) {
        // A drag belongs to its target until it ends, which spares aiming a search of the interface on every frame.
        if (!finger.isDragging)
            Hover(finger, NearestWith<PointerHandler>(hitTest(event.position)));
        Drag(finger);
    }
    // Cleared so that the release and click events do not repeat movement already reported.
    event.delta = {};
}

void Release(Finger finger, bool cancelled, HitTest hitTest) {
    // Movement that came just before the release is still reported, as no later frame will do it.
    if (finger.event.position != finger.reportedPosition)
        Report(finger, hitTest);
    if (finger.isGesture) {
        Raise(Gestures::Kind::TouchUp, finger);
        if (!cancelled && !finger.hasWandered)
            Raise(Gestures::Kind::SimpleTap, finger);
        return;
    }

    // Decided before any hook runs, since OnPointerUp may hide or move the node and so change what
    // the hit test finds.
    const bool clicks = !cancelled && NearestWith<PointerHandler>(hitTest(finger.event.position)) == finger.pressed &&
                        std::ranges::all_of(HandlersOn<PointerHandler>(finger.pressed),
                                            [](const auto& handler) { return handler->AllowsClick(); });
    Send(finger.pressed, &PointerHandler::OnPointerUp, finger.event);
    if (clicks)
        Send(finger.pressed, &PointerHandler::OnPointerClick, finger.event);
    if (finger.isDragging)
        Send(finger.dragTarget, &DragHandler::OnEndDrag, finger.event);
    Hover(finger, nullptr);
}

void Handle(const Touch& touch, HitTest hitTest) {
    const auto finger = std::ranges::find(g_fingers, touch.finger, [](const Finger& f) { return f.event.finger; });
    if (finger != g_fingers.end()) {
        if (touch.phase == Touch::Phase::Move || touch.phase == Touch::Phase::Up) {
            finger->event.position = touch.position;
            // On a screen 1000 pixels wide, the limit is 20 pixels from the press.
            finger->hasWandered |=
                glm::distance(touch.position, finger->event.pressPosition) > kSlop * float(Screen::Width());
        }
        // A finger that comes down twice has lost its release on the way.
        if (touch.phase != Touch::Phase::Move) {
            // Anything but an up counts as cancelled, so a repeated down ends the old press
            // without a click and then starts a new one below.
            Release(*finger, touch.phase != Touch::Phase::Up, hitTest);
            g_fingers.erase(finger);
        }
    }
    if (touch.phase == Touch::Phase::Down)
        Press(touch, hitTest);
}

} // namespace

void Dispatch(HitTest hitTest) {
    for (const Touch& touch : Input::TakeTouches())
        Handle(touch, hitTest);
    for (Finger& finger : g_fingers)
        Report(finger, hitTest);
    // A hidden node stays selected, but hears nothing until it is active again.
    if (g_selected && g_selected->IsActiveInHierarchy())
        Send(g_selected, &PointerHandler::OnUpdateSelected, {});
}

} // namespace Engine::Pointers
