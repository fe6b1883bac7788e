#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// The owner of every node.
class Scene {
public:
    /// The first node of that name that is active in the hierarchy, depth first.
    static Ref<Node> FindActive(std::string_view name);

    /// The unseen parent of all top-level nodes.
    static Node& Root();
    /// The unseen, inactive parent of templates and of trees under construction. No hook runs for what lies here.
    static Node& Shelf();

    /// For the frame loop: frees the memory of the nodes destroyed since the last call.
    static void FreeDestroyed();

private:
    friend class Node;

    static Node& NewRoot(bool active);
    static void Bury(std::unique_ptr<Node> node);
};

} // namespace Engine
