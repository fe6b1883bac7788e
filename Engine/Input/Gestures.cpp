/*
 * Keeps a list of listeners for each kind of gesture and calls them in order of subscription.
 */
#include "Engine/Input/Gestures.h"

#include "Engine/Scene/Faults.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Engine::Gestures {
namespace {

std::map<Kind, std::vector<Listener>> g_listeners;

} // namespace

void Subscribe(Kind kind, Listener listener) {
    std::vector<Listener>& list = g_listeners[kind];
    if (std::ranges::find(list, listener) == list.end())
        list.push_back(std::move(listener));
}

void Raise(Kind kind, const Gesture& gesture) {
    // Goes through a copy, because a listener may subscribe another and so change the list.
    for (const Listener& listener : std::vector(g_listeners[kind]))
        Faults::Guard([&] { listener(&gesture); });
}

} // namespace Engine::Gestures
