/*
 * Repeats one ray cast and hides each node it has dealt with, so that the next cast reaches
 * whatever lies behind. The search ends at a head, at scenery or the player layer, when nothing
 * more is hit, or when the rays run out; the best hit so far is then the answer. Layers are
 * changed on the nodes themselves, and `Blinds` puts them back on every way out.
 */
#include "Source/Code/Game/Controller/ControllerData/BulletProbe.h"

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"
#include "Source/Code/Game/GameData/GameEnum.h"

#include <vector>

namespace {

using Layer = SpriteLayerEnum;

// Ignore_Raycast is not in the mask, which is why moving a node to that layer hides it.
constexpr LayerMask kBulletLayers = MaskOf(Layer::Default, Layer::JiangShi, Layer::Ragdoll, Layer::player);
constexpr int kMaxRays = 10;

/// Keeps nodes out of the way of rays for as long as it lives.
class Blinds {
public:
    Blinds() = default;
    Blinds(const Blinds&) = delete;
    Blinds& operator=(const Blinds&) = delete;

    ~Blinds() {
        for (const auto& [node, layer] : m_hidden)
            node->layer = layer;
    }

    void Hide(Node& node) {
        // Two passed colliders may share a node. A second entry would record Ignore_Raycast as the
        // layer to restore, and the node would stay hidden for good.
        if (node.layer == int(Layer::Ignore_Raycast))
            return;
        m_hidden.emplace_back(&node, node.layer);
        node.layer = int(Layer::Ignore_Raycast);
    }

private:
    std::vector<std::pair<Node*, int>> m_hidden;
};

/// Whether the node is a part of `owner`, which becomes the first actor met. A body always counts, and takes over.
bool BelongsTo(Ref<BaseData>& owner, const Node& node) {
    if (const Ref<BaseData> actor = node.Get<BaseData>()) {
        owner = actor;
        return true;
    }
    const Ref<RagdollColloder> link = node.Get<RagdollColloder>();
    if (link && !owner)
        owner = link->baseData;
    return link && link->baseData == owner;
}

} // namespace

std::optional<RayHit> ProbeBulletWay(const Ray& ray, float length, std::span<const Ref<Collider>> passed) {
    Blinds blinds;
    for (const Ref<Collider>& collider : passed)
        if (collider)
            blinds.Hide(collider->Host());

    std::optional<RayHit> chosen;
    bool bodyFirst = false;
    Ref<BaseData> owner;
    for (int i = 0; i < kMaxRays; ++i) {
        const std::optional<RayHit> hit = Physics::CastRay(ray, length, kBulletLayers);
        if (!hit)
            break;
        Node& node = hit->collider->Host();
        const auto layer = Layer(node.layer);
        if (layer == Layer::Default || layer == Layer::player)
            return chosen ? chosen : hit;

        if (BelongsTo(owner, node)) {
            const bool isPart = layer == Layer::Ragdoll;
            if (isPart && IsHead(node))
                return hit;
            // A limb replaces a body, but not another limb. With body, arm, leg in line, the body
            // is chosen first, the arm takes its place and clears `bodyFirst`, and the leg changes
            // nothing.
            if (!chosen || (isPart && bodyFirst)) {
                chosen = hit;
                bodyFirst = !isPart;
            }
        }
        // Without this the next cast would stop at the same node again.
        blinds.Hide(node);
    }
    return chosen;
}
