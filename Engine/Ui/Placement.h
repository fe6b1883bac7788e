#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Box.h"

namespace Engine {

/// Takes an element's own space to screen pixels.
struct Placement {
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    /// Takes the world positions of interface nodes to the screen.
    static Placement OfCanvas();
    /// For a node whose world this placement shows.
    Placement Of(const Node& node) const;
    Placement ScaledAbout(Vec2 pixel, float scale) const;

    Vec2 operator()(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The upright box round a box.
    Box operator()(const Box& box) const;

    /// Square pixels for each square unit; 0 when it is scaled away, negative when mirrored.
    float Area() const { return right.x * up.y - right.y * up.x; }
    bool Covers(const Box& box, Vec2 pixel) const;
};

} // namespace Engine
