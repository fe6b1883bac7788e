#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// For a node that is moved in physics steps: it and all below it are drawn between the last two steps, so that slow
/// motion does not stutter. The node's own position is left alone, and a move made outside a step is a jump.
class SmoothMotion final : public Component {
public:
    /// Turns what is drawn about the node's right axis, in degrees per second: a thrown axe.
    float tumble = 0;

    /// Where to draw `node`, whether or not it is smoothed.
    static Mat4 DrawnMatrix(const Node& node);

    /// For the frame loop, around every physics step.
    static void BeforeStep();
    static void AfterStep();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 m_from;
    Vec3 m_to;
};

} // namespace Engine
