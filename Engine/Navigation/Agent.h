#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Walks its node to a destination over the WalkableArea, round obstacles and other agents, and turns it to face its
/// way. It writes nothing while it is disabled, has no destination or no speed, has arrived or is blocked; it always
/// goes on from wherever the node is. Away from any walkable surface it walks in a straight line.
///
///     "Agent": { "enabled": false, "radius": 0.3, "maxSpeed": 1 }
class Agent final : public Component {
public:
    /// Metres a second. At 0 the agent is in nobody's way.
    float maxSpeed = 1;
    /// The room it keeps from other agents.
    float radius = 0.3f;
    /// Degrees a second.
    float turnSpeed = 540;

    Vec3 Destination() const { return m_destination; }
    /// Cheap enough to call every frame. A point that cannot be reached is approached as closely as may be.
    void SetDestination(Vec3 point);

    /// For the frame loop.
    static void MoveAll();

    void ListFields(FieldList& fields) override;

private:
    Vec3 m_destination;
};

} // namespace Engine
