/*
 * Guides one agent along a Detour path corridor. Update plans again if needed and picks a
 * waypoint; the caller then trims its stride with Constrain and commits it with Advance. Advance
 * stores the position that the next Update compares with, so a move made any other way leads to a
 * new plan. With no polygon near the agent, the waypoint is the destination itself, and strides
 * pass through unchanged.
 */
#include "Engine/Navigation/Route.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int kLongestPath = 256;
constexpr int kCornersAhead = 4;
constexpr int kPolygonsInAStride = 16;
constexpr float kShortcutRange = 30;
/// The farthest that a route goes beyond the polygons.
constexpr float kFarthestBeyond = 0.8f;
/// Metres of height for each metre walked, so that a kerb is climbed rather than jumped.
constexpr float kSteepestClimb = 1.5f;
/// Reading a position back from a node loses a little; more than this and something else has moved it.
constexpr float kDrift = 1e-3f;

float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Flat(a - b));
}

// A point on the segment adds nothing to its length, so a detour of under a millimetre counts as
// between.
bool LiesBetween(Vec3 point, Vec3 from, Vec3 to) {
    return FlatDistance(from, point) + FlatDistance(point, to) < FlatDistance(from, to) + kDrift;
}

} // namespace

Route::Route() {
    m_corridor.init(kLongestPath);
}

void Route::Update(const std::shared_ptr<Surface>& surface, Vec3 position, Vec3 destination) {
    // Off the surface this is true on each call, so the agent finds its way back on as soon as
    // Locate succeeds.
    const bool stale = !m_onSurface || surface != m_surface || destination != m_destination ||
                       glm::distance(position, m_position) > kDrift;
    m_position = position;
    if (stale) {
        m_surface = surface;
        m_destination = destination;
        Plan();
    }
    FindWaypoint();
}

void Route::Plan() {
    const auto start = m_surface ? m_surface->Locate(m_position) : std::nullopt;
    m_onSurface = start.has_value();
    if (!start)
        return;
    Surface::Spot end = m_surface->NearestReachable(*start, m_destination);
    dtNavMeshQuery& query = m_surface->Query();

    // One entry short of the corridor's capacity, because setCorridor requires a path smaller than
    // that. The start polygon is filled in so that the first entry holds even if the count has to
    // be raised to 1 below.
    std::array<dtPolyRef, kLongestPath - 1> path{start->polygon};
    int count = 0;
    float clearShare = 0;
    Vec3 wallNormal;
    query.raycast(start->polygon, &start->point.x, &end.point.x, &m_surface->Filter(), &clearShare, &wallNormal.x,
                  path.data(), &count, int(path.size()));
    // A clear straight line has already listed its polygons; the search runs only when the ray
    // ends elsewhere.
    if (count == 0 || path[std::size_t(count - 1)] != end.polygon)
        query.findPath(start->polygon, end.polygon, &start->point.x, &end.point.x, &m_surface->Filter(), path.data(),
                       &count, int(path.size()));
    count = std::max(count, 1);
    // A path that stops early ends in another polygon. The target then moves to the point of that
    // polygon nearest the destination, so that it stays inside the corridor.
    if (const dtPolyRef last = path[std::size_t(count - 1)]; last != end.polygon)
        query.closestPointOnPoly(last, &m_destination.x, &end.point.x, nullptr);

    m_corridor.reset(start->polygon, &start->point.x);
    m_corridor.setCorridor(&end.point.x, path.data(), count);
    // A destination 0.5 m outside the polygons can be stepped to if there is room; for one 1 m
    // outside, the route ends at the edge.
    const float beyond = FlatDistance(end.point, m_destination);
    m_endsBeyond = beyond > kDrift && beyond < kFarthestBeyond &&
                   m_surface->HasRoomAt({m_destination.x, end.point.y, m_destination.z});
}

void Route::FindWaypoint() {
    m_waypoint = m_destination;
    m_lastLeg = true;
    m_steppingBeyond = false;
    if (m_onSurface) {
        std::array<float, 3 * kCornersAhead> corners;
        std::array<unsigned char, kCornersAhead> flags;
        std::array<dtPolyRef, kCornersAhead> polygons;
        const int count = m_corridor.findCorners(corners.data(), flags.data(), polygons.data(), kCornersAhead,
                                                 &m_surface->Query(), &m_surface->Filter());
        // Walking right along the edge between two polygons can wind the corridor round a corner already passed.
        const bool isPastCorner =
            count > 1 && LiesBetween(m_position, glm::make_vec3(corners.data()), glm::make_vec3(&corners[3]));
        const std::size_t next = isPastCorner ? 1 : 0;
        // No corners means that nothing is left to go round, so the corridor's target is the
        // waypoint.
        m_lastLeg = count == 0 || (flags[next] & DT_STRAIGHTPATH_END) != 0;
        m_waypoint = glm::make_vec3(m_lastLeg ? m_corridor.getTarget() : &corners[3 * next]);
        // If the second corner is in view, the corridor drops the polygons of the longer way. The
        // waypoint is already copied, so this first tells in the next update.
        if (count > 1)
            m_corridor.optimizePathVisibility(&corners[3], kShortcutRange, &m_surface->Query(), &m_surface->Filter());

        m_steppingBeyond = m_endsBeyond && FlatDistance(m_position, m_destination) < kFarthestBeyond;
        if (m_steppingBeyond) {
            m_waypoint = m_destination;
            m_lastLeg = true;
        }
    }
    // The caller measures distance and heading to this point, and a difference in height must not
    // count in either.
    m_waypoint.y = m_position.y;
}

Vec3 Route::Constrain(Vec3 wanted) const {
    if (!m_onSurface || (m_steppingBeyond && m_surface->HasRoomAt(wanted)))
        return wanted;
    Vec3 inside;
    std::array<dtPolyRef, kPolygonsInAStride> crossed;
    int count = 0;
    // The slide starts from the corridor's position, which is on the polygons even while the agent
    // stands outside them.
    m_surface->Query().moveAlongSurface(m_corridor.getFirstPoly(), m_corridor.getPos(), &wanted.x, &m_surface->Filter(),
                                        &inside.x, crossed.data(), &count, kPolygonsInAStride);
    inside.y = wanted.y;

    // An agent outside the polygons is not snapped onto them; it just gets no farther out.
    const float slack = FlatDistance(m_position, glm::make_vec3(m_corridor.getPos()));
    const float excess = FlatDistance(wanted, inside);
    // With a slack of 0.1 and a wanted point 0.4 out, a quarter of the excess is kept, which ends
    // 0.1 out. Excess is above slack here, so it cannot be zero.
    return excess <= slack ? wanted : inside + (wanted - inside) * (slack / excess);
}

Vec3 Route::Advance(Vec3 point) {
    if (m_onSurface) {
        // The corridor moves first, since its new position supplies the height where no solid
        // gives one.
        m_corridor.movePosition(&point.x, &m_surface->Query(), &m_surface->Filter());
        // Measured from the old position, so m_position must not change before this: a 0.1 m
        // stride may rise or sink by 0.15 m at most.
        const float climb = FlatDistance(point, m_position) * kSteepestClimb;
        point.y += std::clamp(m_surface->GroundHeight(point).value_or(m_corridor.getPos()[1]) - point.y, -climb, climb);
    }
    return m_position = point;
}

} // namespace Engine
