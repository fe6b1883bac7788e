/*
 * Stores a node's transform relative to its parent and derives the world matrix and rotation on
 * demand. The setters mark the node and its subtree stale, and the next world-space read
 * recomputes it, going up through stale ancestors first.
 */
#include "Engine/Scene/Node.h"

#include <glm/matrix.hpp>

namespace Engine {

void Node::SetLocalPosition(Vec3 position) {
    m_position = position;
    MarkStale();
}

void Node::SetLocalRotation(Quat rotation) {
    m_rotation = glm::normalize(rotation);
    MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    MarkStale();
}

Quat Node::Rotation() const {
    if (m_stale)
        RefreshWorld();
    return m_worldRotation;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate equals the inverse only for unit quaternions, which the normalizing in
    // SetLocalRotation provides.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 point) {
    if (!Coincide(point, Position()))
        SetRotation(LookRotation(point - Position()));
}

Vec3 Node::WorldScale() const {
    const Mat4& world = WorldMatrix();
    return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    if (glm::determinant(axes) == 0) // Scaled to nothing: every local point is the same place.
        return Vec3(0);
    // Undoes the translation, then rotation and scale: at position 10 with scale 2, world 14 gives
    // (14 - 10) / 2 = 2.
    return glm::inverse(axes) * (worldPoint - Position());
}

// Everything below a stale node is stale already, so moving a node twice in a frame costs the walk once.
void Node::MarkStale() {
    if (m_stale)
        return;
    m_stale = true;
    for (const auto& child : m_children)
        child->MarkStale();
}

void Node::RefreshWorld() const {
    m_world = Compose(m_position, m_rotation, m_scale);
    m_worldRotation = m_rotation;
    if (m_parent) {
        // WorldMatrix refreshes a stale parent, so this line must precede the direct read of the
        // parent's m_worldRotation.
        m_world = m_parent->WorldMatrix() * m_world;
        m_worldRotation = m_parent->m_worldRotation * m_rotation;
    }
    m_stale = false;
}

} // namespace Engine
