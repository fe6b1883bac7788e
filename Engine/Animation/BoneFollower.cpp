/*
 * Moves nodes onto animated bones. Enabling looks the bone up once and joins the roster; FollowAll
 * then copies the bone's pose to the node, skipping those that carry nothing. A follower whose
 * bone is not found stays out of the roster.
 */
#include "Engine/Animation/BoneFollower.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"

#include <algorithm>

namespace Engine {
namespace {

Roster<BoneFollower> g_followers;

/// An empty hand is not worth a pose.
bool CarriesAnything(const Node& node) {
    // The follower is itself one of the components, so it takes a second one to count as a load.
    return node.Components().size() > 1 ||
           std::ranges::any_of(node.ChildList(), [](const auto& child) { return child->IsActive(); });
}

} // namespace

void BoneFollower::ListFields(FieldList& fields) {
    fields.Add("bone", bone);
}

void BoneFollower::OnEnable() {
    m_animator = Host().GetAbove<Animator>();
    m_boneIndex = m_animator ? m_animator->FindBone(bone) : -1;
    if (m_boneIndex < 0) {
        Log::Error(Host().name, ": BoneFollower.bone: expected a bone of an animator above, not \"", bone, "\"");
        return;
    }
    g_followers.Add(*this);
    Follow();
}

void BoneFollower::OnDisable() {
    g_followers.Remove(*this);
}

void BoneFollower::FollowAll() {
    g_followers.ForEach([](BoneFollower& follower) {
        if (CarriesAnything(follower.Host()))
            follower.Follow();
    });
}

void BoneFollower::Follow() {
    const Pose pose = m_animator->Bones()[std::size_t(m_boneIndex)];
    const Node& figure = m_animator->Host();
    // Bone poses are in the figure's space, which is the local space of its direct children;
    // deeper nodes go through world space.
    if (Host().Parent() == figure) {
        Host().SetLocalPosition(pose.position);
        Host().SetLocalRotation(pose.rotation);
    } else {
        Host().SetPosition(figure.ToWorld(pose.position));
        Host().SetRotation(figure.Rotation() * pose.rotation);
    }
}

} // namespace Engine
