#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A scene object: a name, a transform, children and components. The scene owns it; hold it by Ref.
class Node final : public Object {
public:
    /// What stays as it is when a node changes its parent.
    enum class Keep { World, Local };

    std::string name;
    std::string tag;
    int layer = 0;
    /// Marks what would outlive a change of scene.
    bool isPersistent = false;

    /// A new, active, empty node, at the top level unless a parent is given.
    static Ref<Node> Create(std::string name = "Node", Ref<Node> parent = nullptr);
    /// A deep copy with the same local transform, at the top level unless a parent is given. References into the
    /// original tree point into the copy.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;
    /// Takes the whole tree out of the scene at once. The memory lasts until the end of the frame, so a component may
    /// destroy its own node.
    void Destroy();
    void DestroyChildren();

    /// The node's own switch.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }

    /// Null at the top level.
    Ref<Node> Parent() const;
    bool IsAtOrBelow(const Node& other) const;
    /// Appends the node to the children of `parent`, or to the top level for null.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    int ChildCount() const { return int(m_children.size()); }
    /// Null when there is no such child.
    Ref<Node> Child(int index) const;
    /// A snapshot, so the loop over it may add, move and destroy children.
    std::vector<Ref<Node>> Children() const;
    /// The live list, for loops that leave the hierarchy alone.
    std::span<const std::unique_ptr<Node>> ChildList() const { return m_children; }
    /// The first direct child of that name, active or not.
    Ref<Node> FindChild(std::string_view childName) const;
    /// The first node of that name below this one, depth first, active or not.
    Ref<Node> FindDescendant(std::string_view descendantName) const;

    template <class T>
    Ref<T> Add() {
        return Add(ComponentTypeOf<T>()).template As<T>();
    }
    Ref<Component> Add(const ComponentType& type);
    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// The nearest T on this node or above it.
    template <class T>
    Ref<T> GetAbove() const;
    /// Every T on this node and below it, depth first, active or not.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const;
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalAngles() const { return ToEuler(m_rotation); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    /// The same in world space.
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Angles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns the forward axis towards a world point; does nothing when the node is at that point.
    void LookAt(Vec3 point);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// The length of each axis in world space.
    Vec3 WorldScale() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (m_stale)
            RefreshWorld();
        return m_world;
    }

private:
    friend class Scene;

    Node() = default;

    Node& CreateChild(std::string childName);
    Component& Attach(const ComponentType& type);
    void MoveUnder(Node& parent);
    void TellOfNewParent();
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Ref<Component>>& affected);
    void RetireTree();
    void MarkStale();
    void RefreshWorld() const;
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found) const;

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_position{0};
    Quat m_rotation;
    Vec3 m_scale{1};
    mutable Mat4 m_world{1};
    mutable Quat m_worldRotation;
    mutable bool m_stale = true;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_dying = false;
};

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : m_components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return {match, component->Id()};
    return nullptr;
}

template <class T>
Ref<T> Node::GetAbove() const {
    for (const Node* node = this; node; node = node->m_parent)
        if (Ref<T> found = node->Get<T>())
            return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Node::GetAllBelow() const {
    std::vector<Ref<T>> found;
    CollectBelow(found);
    return found;
}

template <class T>
void Node::CollectBelow(std::vector<Ref<T>>& found) const {
    for (const auto& component : m_components)
        if (T* match = dynamic_cast<T*>(component.get()))
            found.emplace_back(match, component->Id());
    for (const auto& child : m_children)
        child->CollectBelow(found);
}

} // namespace Engine
