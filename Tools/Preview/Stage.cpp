/*
 * Builds what the preview looks at, and measures it. BuildStage spawns the items under one node,
 * then puts the held item into the figures' hands, then recolours the skinned meshes. BoundsOf and
 * StandPointShots read the finished stage to place cameras. AddFloor works apart from it: its node
 * is not under the stage, so it neither counts in the bounds nor goes when the stage is destroyed.
 */
#include "Tools/Preview/Stage.h"

#include "Engine/Animation/BoneFollower.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/BlobShadow.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Strings.h"

namespace Preview {
namespace {

constexpr std::string_view kGripBone = "rig:Grip";

Ref<Node> SpawnItem(const std::string& path, Ref<Node> parent) {
    const Ref<Object> resource = Resources::TryLoad(path);
    // A template is cloned, so the loaded original stays untouched; a model gets a new node with
    // the components to show it.
    if (const Ref<Node> original = resource.As<Node>())
        return original->Clone(parent);
    const Ref<Model> model = resource.As<Model>();
    if (!model)
        throw std::runtime_error(Concat("not a template or model: ", path));

    const Ref<Node> node = Node::Create(path, parent);
    if (model->bones.empty()) {
        node->Add<MeshRenderer>()->model = model;
        return node;
    }
    // Off while it is put together, so that all components have their model before the node goes
    // live.
    node->SetActive(false);
    node->Add<Animator>()->model = model;
    node->Add<SkinnedMesh>()->model = model;
    node->Add<BlobShadow>();
    node->SetActive(true);
    return node;
}

/// The template's own place for a gun, or a new one on the grip bone.
Ref<Node> HandOf(Node& figure) {
    if (const Ref<Node> hand = figure.FindDescendant("qiangRoot"))
        return hand;
    const Ref<Node> hand = Node::Create("hand", figure);
    hand->SetActive(false);
    hand->Add<BoneFollower>()->bone = kGripBone;
    hand->SetActive(true);
    return hand;
}

} // namespace

Ref<Node> BuildStage(const Options& options) {
    const Ref<Node> stage = Node::Create("Stage");
    float rowPlace = 0;
    for (const Item& item : options.items) {
        const Ref<Node> node = SpawnItem(item.path, stage);
        // An item with neither a position nor a row keeps its template's place and angles.
        if (item.position || options.spacing > 0) {
            // Seen from the front, -x is to the right.
            node->SetPosition(item.position.value_or(-kRight * rowPlace));
            node->SetAngles({0, item.yaw, 0});
            // Items with a position of their own use up a place as well: with a spacing of 2, the
            // third item stands at 4 even if the second was placed by hand.
            rowPlace += options.spacing;
        }
        node->SetActive(true);
        // The dust that an enemy arrives in would hide it, unless effects are what is being looked at.
        if (options.seconds == 0 && !node->GetAllBelow<Animator>().empty())
            for (const Ref<ParticleEmitter>& emitter : node->GetAllBelow<ParticleEmitter>())
                emitter->SetEnabled(false);
    }
    // Comes before the recolouring, so that a held item with a skinned mesh is recoloured too.
    if (!options.held.empty())
        for (const Ref<Animator>& figure : stage->GetAllBelow<Animator>())
            SpawnItem(options.held, HandOf(figure->Host()));
    if (!options.material.empty())
        for (const Ref<SkinnedMesh>& skin : stage->GetAllBelow<SkinnedMesh>())
            skin->material = Resources::Load<Material>(options.material);
    return stage;
}

void AddFloor(float height) {
    constexpr int kHalfCount = 40;
    constexpr float kSquare = 0.5f;
    // Static because the renderer keeps a pointer to it after this function returns. The mesh is
    // added to it on each call, so one call is enough.
    static Model floor;
    Mesh& mesh = floor.meshes.emplace_back();
    for (int x = -kHalfCount; x < kHalfCount; ++x)
        for (int z = -kHalfCount; z < kHalfCount; ++z) {
            // Squares share no corners, since neighbours differ in colour. For negative sums the
            // remainder is 0 or -1, so the pattern runs on across the origin.
            const std::uint8_t grey = (x + z) % 2 == 0 ? 150 : 140;
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
                mesh.indices.push_back(std::uint32_t(mesh.vertices.size()) + corner);
            for (const Vec3& corner : {Vec3(x, 0, z), Vec3(x, 0, z + 1), Vec3(x + 1, 0, z + 1), Vec3(x + 1, 0, z)}) {
                mesh.vertices.push_back({corner * kSquare, kUp, {grey, grey, grey, 255}});
                mesh.bounds.Add(corner * kSquare);
            }
        }
    const Ref<Node> node = Node::Create("Floor");
    node->SetActive(false);
    node->SetPosition(kUp * height);
    node->Add<MeshRenderer>()->model = &floor;
    const Ref<BoxCollider> solid = node->Add<BoxCollider>();
    // The flat mesh has no height, so the box is made 1 thick and lowered by half of that, which
    // puts its top level with the squares.
    solid->size = mesh.bounds.Size() + kUp;
    solid->center = -kUp / 2.f;
    node->SetActive(true);
}

// Goes by the vertices as stored in the model, without any pose. Stays empty if nothing live has a
// model, which Run checks for.
Bounds BoundsOf(const Node& stage) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : stage.GetAllBelow<MeshRenderer>())
        if (renderer->IsLive() && renderer->model)
            for (const Mesh& mesh : renderer->model->meshes)
                for (const Vertex& vertex : mesh.vertices)
                    bounds.Add(renderer->Host().ToWorld(vertex.position));
    return bounds;
}

std::vector<Shot> StandPointShots(const Node& stage) {
    // In the stand point's own space: to the side, up, and back by the camera rig's largest
    // distance.
    const Vec3 overShoulder(0.8f, 1.5f, -CameraRig::Motor().maxDistance);
    std::vector<Shot> shots;
    // Without such a node the list is empty, and Complete falls back on its usual views.
    if (const Ref<Node> standPoints = stage.FindDescendant("playerRoot"))
        for (const Ref<Node>& point : standPoints->Children())
            shots.push_back({point->ToWorld(overShoulder), point->Angles().y, point->Angles().x});
    return shots;
}

} // namespace Preview
