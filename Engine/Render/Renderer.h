#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

class FieldList;
class Node;

/// How a showcase looks at its models, in the space of the node that they hang under.
struct Framing {
    /// Where the eye looks, as for a camera: yaw 180 sees a figure's face, yaw 270 a gun with its muzzle to the right.
    float yaw = 180;
    float pitch = 5;
    /// The height that fills the rectangle, around `focus`. At 0 the models are centred and fill it, whatever their
    /// size.
    float height = 0;
    Vec3 focus{0};

    void ListFields(FieldList& fields);
};

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

} // namespace Engine

/// Draws the world. Drawing needs a Window or the Offscreen surface to be open.
namespace Engine::Renderer {

void Register();

/// For the frame loop: the camera rig, particles, trails and fragments.
void Update();

/// Fills the screen with what the main camera sees. It leaves the screen bound for the interface.
void DrawWorld(bool smoothEdges);

/// Draws the models on the showcase layer below `stage` over a rectangle of the screen (pixels), in studio light. The
/// stage's own position, rotation and scale do not matter. It changes the program, buffer, texture, blend and scissor
/// state, and leaves the screen bound with no depth test and no culling.
void DrawShowcase(const Node& stage, const Framing& framing, Vec2 bottomLeft, Vec2 size);

/// What was drawn since the last reset, which the frame loop makes before each picture; the interface included.
DrawStats Stats();
void ResetStats();

} // namespace Engine::Renderer
