#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Resources/Model.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <memory>
#include <string_view>

namespace Engine {

class Collider;
class Ragdoll;

/// A component that also derives from this hears when its node's collider and another begin and cease to overlap,
/// where at least one of the two is a trigger.
class TriggerListener {
public:
    virtual void OnTriggerBegin(Ref<Collider> other) = 0;
    /// `other` is null when it was destroyed.
    virtual void OnTriggerEnd(Ref<Collider> other) = 0;

protected:
    ~TriggerListener() = default;
};

/// A solid that moves and scales with its node and is on its node's layer. It counts only while it is live.
class Collider : public Component {
public:
    /// A trigger stops nothing, rays included; it only reports what overlaps it.
    /// Read when the collider becomes live.
    bool isTrigger = false;

    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The solid as it stands in the world now.
    const Shape& WorldShape() const;

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Ragdoll;

    const Shape& ShapeAtNode() const;
    virtual Shape BuildShape() const = 0;

    mutable Shape m_shape;
    /// The node's matrix that `m_shape` was built for.
    mutable Mat4 m_shapeMatrix{0};
    /// Set on a ragdoll's parts, whose nodes are put in place only when they are needed.
    Ref<const Ragdoll> m_ragdoll;
    std::size_t m_limb = 0;
};

///     "BoxCollider": { "center": [0, 0.5, 0], "size": [1, 1, 1] }
class BoxCollider final : public Collider {
public:
    Vec3 center;
    Vec3 size{1};

    void ListFields(FieldList& fields) override;

private:
    Shape BuildShape() const override;
};

///     "SphereCollider": { "center": [0, 0.1, 0], "radius": 0.2 }
class SphereCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    void ListFields(FieldList& fields) override;

private:
    Shape BuildShape() const override;
};

enum class Axis { X, Y, Z };
constexpr std::array<std::string_view, 3> EnumNames(Axis) {
    return {"x", "y", "z"};
}

///     "CapsuleCollider": { "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8, "axis": "y" }
class CapsuleCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Axis axis = Axis::Y;

    void ListFields(FieldList& fields) override;

private:
    Shape BuildShape() const override;
};

/// The fronts of a model's triangles. For scenery that stays where it is: moving it rebuilds its index.
///
///     "MeshCollider": { "model": "Props/ramp" }
class MeshCollider final : public Collider {
public:
    Ref<Model> model;

    void ListFields(FieldList& fields) override;

private:
    Shape BuildShape() const override;
};

} // namespace Engine
