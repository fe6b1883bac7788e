#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

std::vector<std::unique_ptr<Node>>& Destroyed() {
    static auto& nodes = *new std::vector<std::unique_ptr<Node>>;
    return nodes;
}

Node* FindActiveBelow(const Node& parent, std::string_view name) {
    for (const auto& child : parent.ChildList()) {
        if (!child->IsActive())
            continue;
        if (Node* found = child->name == name ? child.get() : FindActiveBelow(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Ref<Node> Scene::FindActive(std::string_view name) {
    return FindActiveBelow(Root(), name);
}

// The roots are never freed: at exit the services that their components would talk to may be gone already.
Node& Scene::NewRoot(bool active) {
    Node& root = *new Node;
    root.m_active = root.m_activeInHierarchy = active;
    return root;
}

Node& Scene::Root() {
    static Node& root = NewRoot(true);
    return root;
}

Node& Scene::Shelf() {
    static Node& shelf = NewRoot(false);
    return shelf;
}

void Scene::Bury(std::unique_ptr<Node> node) {
    Destroyed().push_back(std::move(node));
}

void Scene::FreeDestroyed() {
    Destroyed().clear();
}

} // namespace Engine
