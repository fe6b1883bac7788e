/*
 * Places, clones, finds, layers and tags scene nodes, and draws random numbers from a list. The
 * layer functions build on one another: the enum and parent versions hand a whole subtree to the
 * recursive integer SetLayer. SetUIEffectLayer works on drawing order instead, taking it from the
 * nearest canvas above.
 */
#include "Source/Code/Utils/GameUtils.h"

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Ui/Canvas.h"
#include "Source/Code/Game/Common/GameEffect.h"

namespace GameUtils {

void SetParent(Ref<Node> child, Ref<Node> parent, bool isShow) {
    if (!child || !parent || child == parent)
        return;
    child->SetParent(parent, Node::Keep::Local);
    // The local transform is reset after the attachment, because these values are relative to the
    // new parent.
    child->SetLocalPosition({});
    child->SetLocalScale(Vec3(1));
    child->SetLocalRotation({});
    child->SetActive(isShow);
}

Ref<Node> AddChild(Ref<Object> obj, Ref<Node> parent, Vec3 localScale, Vec3 localPosition, Vec3 localEulerAngles) {
    const Ref<Node> original = obj.As<Node>();
    if (!original)
        return nullptr;
    const Ref<Node> clone = original->Clone(parent);
    // Without a parent the three transform arguments are ignored. With one, the clone's root takes
    // the parent's layer, while the nodes below it are not touched here.
    if (parent) {
        clone->SetLocalScale(localScale);
        clone->SetLocalPosition(localPosition);
        clone->SetLocalAngles(localEulerAngles);
        clone->layer = parent->layer;
    }
    return clone;
}

Ref<Node> FindChildByName(Ref<Node> node, const std::string& name) {
    if (!node || name.empty())
        return nullptr;
    return node->name == name ? node : node->FindDescendant(name);
}

void SetLayer(Ref<Node> go, int layer) {
    if (!go)
        return;
    go->layer = layer;
    for (const auto& child : go->ChildList())
        SetLayer(*child, layer);
}

void SetLayer(Ref<Node> node, SpriteLayerEnum layer, bool children) {
    if (children)
        SetLayer(node, int(layer));
    else
        node->layer = int(layer);
}

void SetLayerFromParent(Ref<Node> go) {
    if (go && go->Parent())
        SetLayer(go, go->Parent()->layer);
}

void SetTag(Ref<Node> node, const std::string& tag, bool children) {
    node->tag = tag;
    if (children)
        for (const auto& child : node->ChildList())
            SetTag(*child, tag, true);
}

void SetUIEffectLayer(Ref<Node> parent, Ref<Node>) {
    const Ref<Canvas> canvas = parent->GetAbove<Canvas>();
    if (!canvas) {
        Log::Error(parent->name, "父级没有Canvas");
        return;
    }
    // With a canvas at sorting order 5, each emitter gets 5 + 1 = 6.
    for (const Ref<ParticleEmitter>& emitter : parent->GetAllBelow<ParticleEmitter>())
        emitter->sortingOrder = canvas->sortingOrder + 1;
}

void SetGameEffect(const std::string& path, Ref<Node> go) {
    if (const Ref<GameEffect> effect = go->Get<GameEffect>())
        effect->path = path;
}

std::optional<std::vector<int>> GetRandom(const std::vector<int>& nums, int count) {
    if (count > int(nums.size())) {
        Log::Error("要取的个数大于数组长度！");
        return std::nullopt;
    }
    std::vector<int> left = nums;
    std::vector<int> drawn;
    while (int(drawn.size()) < count) {
        const auto pick = left.begin() + Random().Int(0, int(left.size()));
        drawn.push_back(*pick);
        // Erasing by position keeps one entry from being drawn twice, but a number that stands
        // twice in `nums` can still come up twice. A count of zero gives an empty list, not
        // nullopt.
        left.erase(pick);
    }
    return drawn;
}

} // namespace GameUtils
