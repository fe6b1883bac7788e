/*
 * Builds, copies, moves and destroys the tree of nodes, where a parent owns its children and
 * components through unique pointers. A change is made in the tree first, then RefreshActive
 * spreads the resulting active state downwards and calls SyncLifecycle on the affected components.
 * Since hooks can change the tree again, the loops around them work on snapshots of Refs or on
 * indices.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <utility>

namespace Engine {

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : Scene::Root()).CreateChild(std::move(name));
    // With no components yet there is nothing to sync, so the state is copied from the parent
    // without RefreshActive.
    node.m_activeInHierarchy = node.m_parent->m_activeInHierarchy;
    return node;
}

Node& Node::CreateChild(std::string childName) {
    Node& child = *m_children.emplace_back(new Node);
    child.name = std::move(childName);
    child.m_parent = this;
    return child;
}

Component& Node::Attach(const ComponentType& type) {
    Component& component = *m_components.emplace_back(type.create());
    component.m_host = this;
    component.m_type = &type;
    return component;
}

Ref<Component> Node::Add(const ComponentType& type) {
    if (!IsAlive())
        ThrowNullRef();
    const Ref<Component> component = Attach(type);
    component->SyncLifecycle();
    return component;
}

// The copy is made on the shelf and filled in completely before it enters the scene, where its hooks run.
Ref<Node> Node::Clone(Ref<Node> parent) const {
    Twins twins;
    std::vector<std::pair<Component*, Component*>> components;
    const auto copyTree = [&](const auto& self, const Node& original, Node& copyParent) -> Node& {
        Node& copy = copyParent.CreateChild(original.name);
        twins[original.Id().slot] = &copy;
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.m_active = original.m_active;
        copy.m_position = original.m_position;
        copy.m_rotation = original.m_rotation;
        copy.m_scale = original.m_scale;
        for (const auto& component : original.m_components) {
            Component& twin = copy.Attach(component->Type());
            twin.m_enabled = component->m_enabled;
            twins[component->Id().slot] = &twin;
            components.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original.m_children)
            self(self, *child, copy);
        return copy;
    };
    const Ref<Node> clone = copyTree(copyTree, *this, Scene::Shelf());
    // Fields are copied in a second pass because a reference may point to a node or component that
    // the walk reaches later; by now twins holds the whole tree.
    for (const auto& [original, twin] : components)
        FieldList::Of(*twin).CopyFrom(FieldList::Of(*original), twins);
    clone->MoveUnder(parent ? *parent : Scene::Root());
    clone->TellOfNewParent();
    // The copies start with m_activeInHierarchy false, so an active clone under an active parent
    // counts as changed and its components are synced.
    clone->RefreshActive();
    return clone;
}

void Node::Destroy() {
    if (m_dying || !IsAlive())
        return;
    // Set before the hooks below run: it makes SpreadActive treat the tree as inactive, and a
    // Destroy called again from a hook returns at once.
    m_dying = true;
    RefreshActive();
    for (const Ref<Component>& component : GetAllBelow<Component>()) {
        // A hook may have taken it out of the tree, as a pool does with what it has lent.
        if (!component || !component->Host().IsAtOrBelow(*this))
            continue;
        // An ancestor that is being hidden may not have come to it yet.
        component->SyncLifecycle();
        // Clearing the flag before the call keeps a nested Destroy from running OnDestroy twice.
        if (std::exchange(component->m_created, false))
            Faults::Guard([&] { component->OnDestroy(); });
    }
    // One of those hooks may have destroyed an ancestor, and this node with it.
    if (!IsAlive())
        return;
    RetireTree();
    Scene::Bury(Detach());
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children())
        if (child)
            child->Destroy();
}

void Node::RetireTree() {
    Retire();
    for (const auto& component : m_components)
        component->Retire();
    for (const auto& child : m_children)
        child->RetireTree();
}

void Node::SetActive(bool active) {
    m_active = active;
    RefreshActive();
}

// The whole tree changes state before the first hook runs, so that a hook finds its siblings active too.
void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    SpreadActive(m_parent && m_parent->m_activeInHierarchy, affected);
    for (const Ref<Component>& component : affected)
        if (component)
            component->SyncLifecycle();
}

void Node::SpreadActive(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && m_active && !m_dying;
    // Nothing below can differ when this node's state is unchanged, so the walk ends here. A
    // switched-off child of a node being switched on stays false and keeps its subtree out.
    if (active == m_activeInHierarchy)
        return;
    m_activeInHierarchy = active;
    for (const auto& component : m_components)
        affected.emplace_back(component.get());
    for (const auto& child : m_children)
        child->SpreadActive(active, affected);
}

Ref<Node> Node::Parent() const {
    // A parent that has no parent itself is a root, so its direct children report null instead of
    // exposing it.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

bool Node::IsAtOrBelow(const Node& other) const {
    return this == &other || (m_parent && m_parent->IsAtOrBelow(other));
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& target = parent ? *parent : Scene::Root();
    if (m_dying || !IsAlive() || &target == m_parent)
        return;
    if (target.IsAtOrBelow(*this))
        throw std::logic_error("'" + name + "' cannot be placed under itself");

    // World values depend on the old parent, so they are read before the move.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 parentScale = m_parent->WorldScale();
    MoveUnder(target);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // The rescale divides by the new parent's scale, so it is skipped when an axis is zero.
        // With unrotated axes, a scale of 2 moved from a parent of scale 3 to one of scale 6
        // becomes 2 * 3 / 6 = 1, which is still 6 in the world.
        if (const Vec3 scale = target.WorldScale(); scale.x * scale.y * scale.z != 0)
            SetLocalScale(m_scale * parentScale / scale);
    }
    TellOfNewParent();
    RefreshActive();
}

void Node::TellOfNewParent() {
    // Uses indices and a fresh size on each turn, because a hook may add components and so move
    // the vector's storage.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        Faults::Guard([&] { m_components[i]->OnReparent(); });
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->TellOfNewParent();
}

void Node::MoveUnder(Node& parent) {
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    MarkStale();
}

// Needs a parent. The caller receives ownership and must store the node somewhere, or it is
// deleted.
std::unique_ptr<Node> Node::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent = nullptr;
    return self;
}

// From the back: the nodes that come and go most are the youngest.
int Node::SiblingIndex() const {
    int index = m_parent ? m_parent->ChildCount() - 1 : 0;
    while (index > 0 && m_parent->m_children[std::size_t(index)].get() != this)
        --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    Node& parent = *m_parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts places after the removal: with A, B, C, D, moving A to 2 inserts into B, C,
    // D and gives B, C, A, D. An index of 9 clamps to 3, the end.
    parent.m_children.insert(parent.m_children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    m_parent = &parent;
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[std::size_t(index)].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(m_children, childName, &Node::name);
    return found == m_children.end() ? nullptr : found->get();
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : m_children)
        if (Ref<Node> found = child->name == descendantName ? Ref(child.get()) : child->FindDescendant(descendantName))
            return found;
    return nullptr;
}

} // namespace Engine
