/*
 * Builds each collider's solid in world space from its fields and its node's transform, and enters
 * it in the physics world while it is enabled. The solid is built on demand and kept until the
 * node's matrix differs, so a query on scenery that stays still costs only a comparison. Ragdoll
 * limbs are not entered on their own, and are put in place before their shape is read.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Ragdoll.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace Engine {

void Collider::ListFields(FieldList& fields) {
    fields.Add("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    // No node's matrix is all zeros, so the next query rebuilds the shape and takes in fields
    // changed since the last build.
    m_shapeMatrix = Mat4(0);
    if (!m_ragdoll)
        PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (!m_ragdoll)
        PhysicsWorld::Get().Remove(*this);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return WorldShape().ClosestPoint(point);
}

const Shape& Collider::WorldShape() const {
    if (m_ragdoll)
        m_ragdoll->PlaceLimb(m_limb);
    return ShapeAtNode();
}

const Shape& Collider::ShapeAtNode() const {
    const Mat4& matrix = Host().WorldMatrix();
    if (matrix != m_shapeMatrix) {
        m_shape = BuildShape();
        m_shapeMatrix = matrix;
    }
    return m_shape;
}

void BoxCollider::ListFields(FieldList& fields) {
    Collider::ListFields(fields);
    fields.Add("center", center).Add("size", size);
}

Shape BoxCollider::BuildShape() const {
    return Shape::Box({Host().ToWorld(center), Host().Rotation()}, glm::abs(size) * Host().WorldScale() * 0.5f);
}

void SphereCollider::ListFields(FieldList& fields) {
    Collider::ListFields(fields);
    fields.Add("center", center).Add("radius", radius);
}

Shape SphereCollider::BuildShape() const {
    // A sphere is a capsule without length and cannot be stretched, so the largest scale counts:
    // radius 0.5 at scale (1, 2, 1) gives 1.
    const Vec3 scale = Host().WorldScale();
    return Shape::Capsule({Host().ToWorld(center), Host().Rotation()}, radius * std::max({scale.x, scale.y, scale.z}),
                          0);
}

void CapsuleCollider::ListFields(FieldList& fields) {
    Collider::ListFields(fields);
    fields.Add("center", center).Add("radius", radius).Add("height", height).Add("axis", axis);
}

Shape CapsuleCollider::BuildShape() const {
    static const std::array kTurnsFromY{FromEuler({0, 0, 90}), Quat(), FromEuler({90, 0, 0})};
    const Vec3 scale = Host().WorldScale();
    const int along = int(axis);
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Half the height less one cap: height 1.8 and radius 0.3 at scale 1 give 0.6. A height below
    // the diameter gives 0, a sphere.
    return Shape::Capsule({Host().ToWorld(center), Host().Rotation() * kTurnsFromY[std::size_t(along)]}, worldRadius,
                          std::max(0.0f, height * scale[along] / 2 - worldRadius));
}

void MeshCollider::ListFields(FieldList& fields) {
    Collider::ListFields(fields);
    fields.Add("model", model);
}

Shape MeshCollider::BuildShape() const {
    std::vector<Vec3> corners;
    if (model)
        for (const Mesh& mesh : model->meshes)
            for (const std::uint32_t index : mesh.indices)
                corners.push_back(Host().ToWorld(mesh.vertices[index].position));
    // A mesh needs at least one triangle, so a collider without any becomes a box of no size at
    // its node.
    return corners.empty() ? Shape::Box({Host().Position()}, Vec3(0)) : Shape::Mesh(std::move(corners));
}

} // namespace Engine
