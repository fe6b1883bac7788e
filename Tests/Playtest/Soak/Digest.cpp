/*
 * Folds sampled state into one 32-bit hash, so that whole runs can be compared by a single number.
 * Sample feeds everything through AddBytes in a fixed order, and that order is part of the result.
 */
#include "Tests/Playtest/Soak/Digest.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Tests/Playtest/Soak/Progress.h"

namespace Playtest {

void Digest::Sample() {
    Add(Time::Real());
    Add(Time::Game());
    Add(Random());
    AddBytes(Progress::Saved().Line());
    if (const Ref<SceneData> level = SceneData::Current()) {
        Add(level->player->hp);
        for (const Ref<BaseData>& enemy : level->jiangShiList)
            Add(enemy->hp);
    }
    AddTree(Scene::Root());
}

void Digest::AddBytes(std::string_view bytes) {
    constexpr std::uint32_t kPrime = 16777619;
    // The cast keeps a negative char from being sign-extended, which would change the upper bits
    // wherever char is signed.
    for (const char byte : bytes)
        m_value = (m_value ^ std::uint8_t(byte)) * kPrime;
}

void Digest::AddTree(const Node& node) {
    AddBytes(node.name);
    Add(node.LocalPosition());
    Add(node.LocalRotation());
    Add(node.LocalScale());
    if (const Ref<Text> label = node.Get<Text>())
        AddBytes(label->text);
    // An inactive child is left out with everything below it.
    for (const auto& child : node.ChildList())
        if (child->IsActive())
            AddTree(*child);
}

} // namespace Playtest
