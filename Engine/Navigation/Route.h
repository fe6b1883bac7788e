#pragma once

// Private to this folder.

#include "Engine/Navigation/Surface.h"

#include <DetourPathCorridor.h>

namespace Engine {

/// One agent's way over the surface. The polygons keep a margin from every wall, and actors are
/// placed and sent nearer than that, so a route may begin and end a little outside them.
class Route {
public:
    Route();

    /// Plans afresh when the surface or the destination has changed, or the agent was moved by something else.
    void Update(const std::shared_ptr<Surface>& surface, Vec3 position, Vec3 destination);

    /// The point to walk straight towards, at the agent's height.
    Vec3 Waypoint() const { return m_waypoint; }
    bool IsLastLeg() const { return m_lastLeg; }

    /// Where a stride towards `wanted` ends, having slid along any wall.
    Vec3 Constrain(Vec3 wanted) const;
    /// Takes a stride that Constrain allowed, and returns its end set on the ground.
    Vec3 Advance(Vec3 point);

private:
    void Plan();
    void FindWaypoint();

    std::shared_ptr<Surface> m_surface;
    dtPathCorridor m_corridor;
    Vec3 m_position;
    Vec3 m_destination;
    Vec3 m_waypoint;
    bool m_onSurface = false;
    bool m_lastLeg = true;
    /// Whether the destination lies just outside the polygons, in a place where the agent fits.
    bool m_endsBeyond = false;
    bool m_steppingBeyond = false;
};

/// The same vector without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace Engine
