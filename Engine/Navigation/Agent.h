#pragma once

#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>

namespace Engine {

class Crowd;
class Route;

/// Walks its node to a destination over the WalkableArea, round obstacles and other agents, and turns it to face its
/// way. It writes nothing while it is disabled, has no destination or no speed, has arrived or is blocked; it always
/// goes on from wherever the node is. Away from any walkable surface it walks in a straight line.
///
///     "Agent": { "enabled": false, "radius": 0.3, "maxSpeed": 1 }
class Agent final : public Component {
public:
    /// Metres a second. Others go round an agent even while it is disabled, but walk through one whose speed is 0.
    float maxSpeed = 1;
    /// The room it keeps from other agents.
    float radius = 0.3f;
    /// Degrees a second.
    float turnSpeed = 540;

    Agent();
    ~Agent() override;

    Vec3 Destination() const { return m_destination.value_or(Vec3(0)); }
    /// Cheap enough to call every frame. A point that cannot be reached is approached as closely as may be.
    void SetDestination(Vec3 point);

    /// For the frame loop.
    static void MoveAll();

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Returns the velocity that it moved with.
    Vec3 Move(const Crowd& crowd, std::size_t self, float seconds);
    void Face(Vec3 direction, float seconds);

    std::optional<Vec3> m_destination;
    std::unique_ptr<Route> m_route;
    Vec3 m_velocity;
    /// The side on which it last went round someone: 1 for right, -1 for left.
    float m_side = 1;
    /// Metres walked aside and not yet made up for by progress.
    float m_detour = 0;
};

} // namespace Engine
