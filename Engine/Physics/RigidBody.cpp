/*
 * Steps a simulation of one body at the physics rate and shows it at the frame rate, blending the
 * poses before and after the last step, until the body settles.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

namespace Engine {

void RigidBody::ListFields(FieldList& fields) {
    fields.Add("mass", mass);
}

void RigidBody::OnEnable() {
    m_simulation.reset();
    m_resting = false;
}

void RigidBody::OnPhysicsStep() {
    if (m_resting)
        return;
    if (!m_simulation) {
        const Ref<Collider> collider = Host().Get<Collider>();
        if (!collider || collider.As<MeshCollider>() || mass <= 0)
            return;
        m_simulation = std::make_unique<Simulation>();
        m_simulation->AddBody(collider->WorldShape(), {Host().Position(), Host().Rotation()}, mass);
    }
    // Read before stepping, as PoseOf gives only the newest pose.
    m_previous = m_simulation->PoseOf(0);
    m_simulation->Step(Time::Step());
    m_resting = m_simulation->HasSettled();
}

void RigidBody::OnFrame() {
    if (!m_simulation)
        return;
    const Pose pose = Blend(m_previous, m_simulation->PoseOf(0), Time::StepBlend());
    Host().SetPosition(pose.position);
    Host().SetRotation(pose.rotation);
    // Waits for a frame because the blend above still needs the simulation after the final step.
    if (m_resting)
        m_simulation.reset();
}

} // namespace Engine
