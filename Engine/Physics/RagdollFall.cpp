/*
 * Chooses on each step between tracking the animated figure and simulating its fall, with
 * mappingWeight as the switch. StartFall turns the limbs into bodies, FollowClips steers them, and
 * Step stores the resulting poses in the limbs, where Drive reads them to bend the skin. Limb i is
 * body i throughout, so indices pass between the two unchanged.
 */
#include "Engine/Physics/Ragdoll.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

/// A figure that moves faster than this was put somewhere, and carries no speed into its fall.
constexpr float kFastestRun = 12;

// Multiplies the ancestors in on the left, up to the root, for a rotation in the model's space.
Quat RestRotation(const Model& model, std::size_t bone) {
    Quat rotation;
    for (int above = int(bone); above >= 0; above = model.bones[std::size_t(above)].parent)
        rotation = model.bones[std::size_t(above)].rotation * rotation;
    return rotation;
}

} // namespace

void Ragdoll::Step(float seconds) {
    if (mappingWeight <= 0) {
        TrackVelocity();
        m_simulation.reset();
        m_fallen = false;
        return;
    }
    if (!animator || m_limbs.empty())
        return;
    // A dead body that has settled stays fallen without a simulation; coming alive again starts
    // one from where it lies.
    if (!m_simulation && (!m_fallen || state == State::Alive))
        StartFall();
    if (!m_simulation)
        return;

    FollowClips(seconds);
    const auto impacts = m_simulation->Step(seconds);
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        m_limbs[i].previous = m_limbs[i].latest;
        m_limbs[i].latest = m_simulation->PoseOf(i);
    }
    // Released only after its last poses are stored, as PoseOf then falls back on them.
    if (state == State::Dead && m_simulation->HasSettled())
        m_simulation.reset();
    for (const auto& [limb, scenery] : impacts)
        if (const Ref<RagdollPart> part = m_limbs[limb].part)
            part->onCollision(scenery);
}

void Ragdoll::TrackVelocity() {
    // The figure moves by frames, of which there may be more or fewer than steps.
    const float elapsed = Time::Game() - m_trackedAt;
    // When the clock has not moved since the last call, the velocity is kept and nothing is
    // divided by zero.
    if (elapsed <= 0)
        return;
    const Vec3 position = Host().Position();
    const Vec3 velocity = (position - m_trackedPosition) / elapsed;
    m_velocity = glm::length(velocity) < kFastestRun ? velocity : Vec3(0);
    m_trackedPosition = position;
    m_trackedAt = Time::Game();
}

// Builds into a local first: PoseOf must still give the pose from before the fall while bodies are
// added, and its source changes once m_fallen is set. Parents come before children in m_limbs, so
// AddJoint finds both bodies.
void Ragdoll::StartFall() {
    auto simulation = std::make_unique<Simulation>();
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const Limb& limb = m_limbs[i];
        simulation->AddBody(limb.collider->WorldShape(), PoseOf(limb), limb.part->mass, m_velocity);
        if (limb.parent < 0)
            continue;
        const auto parent = std::size_t(limb.parent);
        // Takes in the bones between the two limbs: a skipped bone turned 10 degrees and this one
        // 20 about the same axis give a rest of 30.
        const Quat rest = glm::conjugate(RestRotation(*animator->model, m_limbs[parent].bone)) *
                          RestRotation(*animator->model, limb.bone);
        simulation->AddJoint(i, parent, rest, limb.part->minAngles, limb.part->maxAngles);
    }
    for (Limb& limb : m_limbs)
        limb.previous = limb.latest = PoseOf(limb);
    m_simulation = std::move(simulation);
    m_fallen = true;
    m_velocity = Vec3(0);
    animator->SetDriver(Ref<const PoseDriver>(this, Id()));
}

void Ragdoll::FollowClips(float seconds) {
    const float pin = state == State::Alive ? std::clamp(pinWeight, 0.0f, 1.0f) : 0;
    const float muscle = state == State::Alive ? std::clamp(muscleWeight, 0.0f, 1.0f) : 0;
    const auto bones = animator->AnimatedBones();
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const Limb& limb = m_limbs[i];
        // Skipped at zero because each Pull restarts the count that lets a body be slowed to rest.
        if (pin > 0)
            m_simulation->Pull(i, InWorld(bones[limb.bone]), pin, seconds);
        if (limb.parent >= 0) {
            const Quat parent = bones[m_limbs[std::size_t(limb.parent)].bone].rotation;
            m_simulation->Flex(i, glm::conjugate(parent) * bones[limb.bone].rotation, muscle);
        }
    }
}

void Ragdoll::Drive(std::span<Pose> pose) const {
    if (!m_fallen || mappingWeight <= 0)
        return;
    const Node& figure = animator->Host();
    const Quat toFigure = glm::conjugate(figure.Rotation());
    const auto animated = animator->AnimatedBones();
    const float weight = std::min(mappingWeight, 1.0f);

    auto limb = m_limbs.begin();
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        // Hanging each bone from its parent keeps the skin whole where the solver lets a joint gape.
        if (const int parent = animator->model->bones[bone].parent; parent >= 0)
            pose[bone] = pose[std::size_t(parent)] * (animated[std::size_t(parent)].Inverse() * animated[bone]);
        if (limb == m_limbs.end() || limb->bone != bone)
            continue;
        const Pose body = PoseOf(*limb);
        pose[bone].rotation = Blend(animated[bone].rotation, toFigure * body.rotation, weight);
        // Only a limb without a parent takes its place from the body; the others keep the offset
        // from their parent bone.
        if (limb->parent < 0)
            pose[bone].position = Blend(animated[bone].position, figure.ToLocal(body.position), weight);
        ++limb;
    }
}

} // namespace Engine
