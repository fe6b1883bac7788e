#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Delegate.h"

namespace Engine {

/// In screen pixels from the bottom left.
struct Gesture {
    Vec2 startPosition;
    Vec2 position;
    /// The movement since the last report.
    Vec2 delta;
};

/// Reports on a finger that came down where no interface element takes hits.
namespace Gestures {

/// TouchHeld comes on every frame between start and up. SimpleTap follows the up of a finger that stayed in place.
enum class Kind { TouchStart, TouchHeld, TouchUp, SimpleTap };

using Listener = Delegate<const Gesture*>;

/// A listener that is subscribed already stays subscribed once.
void Subscribe(Kind kind, Listener listener);
void Raise(Kind kind, const Gesture& gesture);

} // namespace Gestures

} // namespace Engine
