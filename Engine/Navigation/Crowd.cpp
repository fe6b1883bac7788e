/*
 * Gathers the agents near one member, then tests that member's possible motions against them. The
 * mover counts as a point and each neighbour as a disc with the radii of both. Around refills one
 * shared list, so a result must be used before the next call.
 */
#include "Engine/Navigation/Crowd.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Agents farther apart in height than this are on different floors.
constexpr float kFloorGap = 1.5f;

float Square(Vec3 vector) {
    return glm::dot(vector, vector);
}

} // namespace

const Crowd::Surroundings& Crowd::Around(std::size_t self, float range) const {
    m_surroundings.m_neighbours.clear();
    const Member& middle = members[self];
    for (const Member& other : members) {
        const float x = other.position.x - middle.position.x, z = other.position.z - middle.position.z;
        const float contact = middle.radius + other.radius;
        if (x * x + z * z < (contact + range) * (contact + range) && &other != &middle &&
            std::abs(other.position.y - middle.position.y) < kFloorGap)
            m_surroundings.m_neighbours.push_back({{x, 0, z}, other.velocity, contact});
    }
    return m_surroundings;
}

bool Crowd::Surroundings::IsClear(Vec3 velocity, float seconds) const {
    return std::ranges::none_of(m_neighbours, [&](const Member& other) {
        const Vec3 closing = velocity - other.velocity;
        const float approach = glm::dot(closing, other.position);
        // Neighbours that keep their distance or draw apart are no threat. Leaving here also keeps
        // a zero closing speed out of the division below.
        if (approach <= 0)
            return false;
        const float closest = std::min(seconds, approach / Square(closing));
        return Square(other.position - closing * closest) < other.radius * other.radius;
    });
}

bool Crowd::Surroundings::HasRoom(Vec3 offset) const {
    return std::ranges::none_of(m_neighbours, [&](const Member& other) {
        // A pair that already overlaps is held to its present distance, or it could never step
        // apart: with contact 0.6 and 0.5 between them, 0.5 is enough.
        return Square(other.position - offset) < std::min(other.radius * other.radius, Square(other.position));
    });
}

} // namespace Engine
