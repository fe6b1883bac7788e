#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Node.h"

namespace Testing {

/// A box of scenery between two corners.
inline Engine::Ref<Engine::Node> AddBlock(Engine::Vec3 low, Engine::Vec3 high) {
    const auto node = Engine::Node::Create("block");
    node->SetPosition((low + high) / 2.0f);
    node->SetLocalScale(high - low);
    node->Add<Engine::BoxCollider>();
    return node;
}

/// As wide as a map, with its top at height 0.
inline Engine::Ref<Engine::Node> AddGround() {
    return AddBlock({-200, -1, -200}, {200, 0, 200});
}

} // namespace Testing
