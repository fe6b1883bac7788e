/*
 * Ties each part below the figure to a bone and tells where that limb is in the world. OnCreate
 * fills m_limbs, after which a limb's index stands for it in its collider and in its children.
 * Poses come from the animator until the body falls, then from the last two physics steps.
 * PlaceLimb and CollectNear both work from these.
 */
#include "Engine/Physics/Ragdoll.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

/// No clip takes any part of a figure farther than this from its node, before scaling.
constexpr float kFigureReach = 2.6f;

// Takes the length of the matrix's y axis for the whole scale, so the figure has to be scaled
// evenly.
float ScaleOf(const Node& node) {
    return glm::length(Vec3(node.WorldMatrix()[1]));
}

} // namespace

void RagdollPart::ListFields(FieldList& fields) {
    fields.Add("bone", bone).Add("mass", mass).Add("minAngles", minAngles).Add("maxAngles", maxAngles);
}

void Ragdoll::ListFields(FieldList& fields) {
    fields.Add("animator", animator);
}

void Ragdoll::OnCreate() {
    if (!animator && Host().Parent())
        if (const auto found = Host().Parent()->GetAllBelow<Animator>(); !found.empty())
            animator = found[0];
    if (animator)
        FindLimbs();
    else
        Log::Error(Host().name, ": Ragdoll.animator: expected an animator");
}

void Ragdoll::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Ragdoll::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    // m_fallen stays set, so PoseOf goes on giving the latest simulated pose.
    m_simulation.reset();
}

void Ragdoll::FindLimbs() {
    for (const Ref<RagdollPart>& part : Host().GetAllBelow<RagdollPart>()) {
        const int bone = animator->FindBone(part->bone);
        const Ref<Collider> collider = part->Host().Get<Collider>();
        if (bone >= 0 && collider && !collider.As<MeshCollider>() && part->mass > 0)
            m_limbs.push_back({part, collider, std::size_t(bone)});
        else
            Log::Error(part->Host().name, ": RagdollPart: expected a bone of the model, a mass and a simple collider");
    }
    // The indices handed out below count on this order, so sorting comes first. Drive also walks
    // the limbs in step with the bones.
    std::ranges::stable_sort(m_limbs, {}, &Limb::bone);

    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        Limb& limb = m_limbs[i];
        const std::vector<Bone>& bones = animator->model->bones;
        // Climbs past bones without a part: with parts on bones 0 and 2 of a chain 0, 1, 2, the
        // limb on bone 2 finds nothing on bone 1 and takes limb 0.
        for (int bone = bones[limb.bone].parent; bone >= 0 && limb.parent < 0; bone = bones[std::size_t(bone)].parent)
            limb.parent = LimbOn(bone);

        if (limb.collider->IsLive())
            PhysicsWorld::Get().Remove(*limb.collider);
        limb.collider->m_ragdoll = this;
        limb.collider->m_limb = i;
        const Shape& shape = limb.collider->WorldShape();
        // A ball around the bone that holds the collider. A sphere of radius 0.18 centred 0.15
        // away has a half diagonal of 0.31 and reaches 0.46; at scale 2 the measured 0.92 is
        // divided back to 0.46.
        limb.reach = (glm::distance(shape.pose.position, limb.part->Host().Position()) + glm::length(shape.extent)) /
                     ScaleOf(animator->Host());
    }
}

int Ragdoll::LimbOn(int bone) const {
    const auto found = std::ranges::find(m_limbs, std::size_t(bone), &Limb::bone);
    return found == m_limbs.end() ? -1 : int(found - m_limbs.begin());
}

Pose Ragdoll::InWorld(const Pose& bonePose) const {
    return {animator->Host().ToWorld(bonePose.position), animator->Host().Rotation() * bonePose.rotation};
}

Pose Ragdoll::PoseOf(const Limb& limb) const {
    if (!m_fallen)
        return InWorld(animator->AnimatedBones()[limb.bone]);
    return m_simulation ? Blend(limb.previous, limb.latest, Time::StepBlend()) : limb.latest;
}

void Ragdoll::PlaceLimb(std::size_t index) const {
    if (!animator)
        return;
    const Pose pose = PoseOf(m_limbs[index]);
    Node& node = m_limbs[index].part->Host();
    node.SetPosition(pose.position);
    node.SetRotation(pose.rotation);
}

void Ragdoll::CollectNear(const Ray& ray, float length, std::vector<Collider*>& found) const {
    if (!animator || m_limbs.empty())
        return;
    const Node& figure = animator->Host();
    const float scale = ScaleOf(figure);
    // One coarse test can spare the limbs. A fallen body may lie far from its node, so the first
    // limb is then the centre.
    if (!PassesNear(ray, length, m_fallen ? m_limbs[0].latest.position : figure.Position(), kFigureReach * scale))
        return;

    const auto bones = m_fallen ? std::span<const Pose>() : animator->AnimatedBones();
    for (const Limb& limb : m_limbs) {
        const Vec3 joint = m_fallen ? PoseOf(limb).position : figure.ToWorld(bones[limb.bone].position);
        if (PassesNear(ray, length, joint, limb.reach * scale) && limb.collider && limb.collider->IsLive())
            found.push_back(limb.collider.Get());
    }
}

} // namespace Engine
