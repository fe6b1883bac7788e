/*
 * Gives nodes that move in physics steps a drawn place between the last two steps. BeforeStep and
 * AfterStep record the two ends for the enabled movers in a shared roster, and DrawnMatrix blends
 * them by how far time has come into the step.
 */
#include "Engine/Render/SmoothMotion.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

namespace Engine {
namespace {

Roster<SmoothMotion> g_movers;

} // namespace

Mat4 SmoothMotion::DrawnMatrix(const Node& node) {
    const Ref<SmoothMotion> motion = node.GetAbove<SmoothMotion>();
    if (!motion || !motion->IsLive())
        return node.WorldMatrix();

    const Node& mover = motion->Host();
    const Vec3 position = mover.Position();
    // A position other than the recorded end means a move outside a step, which is drawn at once.
    const Vec3 drawn = position == motion->m_to ? Lerp(motion->m_from, position, Time::StepBlend()) : position;
    const Quat turn = glm::angleAxis(glm::radians(WrapAngle(motion->tumble * Time::Game())), mover.Right());
    // Taking off the turned position makes the tumble spin about the mover, not the world's
    // origin.
    return Compose(drawn - turn * position, turn, Vec3(1)) * node.WorldMatrix();
}

void SmoothMotion::BeforeStep() {
    g_movers.ForEach([](SmoothMotion& motion) { motion.m_from = motion.Host().Position(); });
}

void SmoothMotion::AfterStep() {
    g_movers.ForEach([](SmoothMotion& motion) { motion.m_to = motion.Host().Position(); });
}

void SmoothMotion::ListFields(FieldList& fields) {
    fields.Add("tumble", tumble);
}

void SmoothMotion::OnEnable() {
    g_movers.Add(*this);
    m_from = m_to = Host().Position();
}

void SmoothMotion::OnDisable() {
    g_movers.Remove(*this);
}

} // namespace Engine
