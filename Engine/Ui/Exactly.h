#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// The component as a T if that is its very type, or null. Several times cheaper than a dynamic_cast, which counts in
/// the passes that visit every element on every frame.
template <class T>
T* Exactly(Component& component) {
    return &component.Type() == &ComponentTypeOf<T>() ? static_cast<T*>(&component) : nullptr;
}

template <class T>
T* Exactly(const Node& node) {
    for (const auto& component : node.Components())
        if (T* match = Exactly<T>(*component))
            return match;
    return nullptr;
}

} // namespace Engine
