/*
 * Passes trigger events on to one stored callback: begin and end both go through Forward, which
 * adds the layer and node of the other collider.
 */
#pragma once

#include "Engine/Physics/Collider.h"
#include "Source/Code/Prelude.h"

/// Tells a callback what enters and leaves its node's trigger.
class ContactTriggerComp final : public Component, public TriggerListener {
public:
    using Contact = Delegate<int /*layer*/, bool /*isEnter*/, Ref<Node> /*go*/>;

    // Replaces the callback set before; there is room for one.
    void SetContactTriggerCallback(Contact callback) { contact_trigger_action = std::move(callback); }
    void ContactTriggerCallback(int layer, bool isEnter, Ref<Node> go) { contact_trigger_action(layer, isEnter, go); }

    void OnTriggerBegin(Ref<Collider> other) override { Forward(other, true); }
    void OnTriggerEnd(Ref<Collider> other) override { Forward(other, false); }

private:
    void Forward(Ref<Collider> other, bool isEnter) {
        // Both the layer and the node come from the collider, so an event without one is dropped.
        if (other)
            ContactTriggerCallback(other->Host().layer, isEnter, other->Host());
    }

    Contact contact_trigger_action;
};
