#include "Engine/Render/CameraRig.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

namespace Engine {
namespace {

/// Keeps the near plane out of whatever the rig has backed up against.
constexpr float kClearance = 0.4f;
/// Metres per second, towards and away from the anchor.
constexpr float kGlideSpeed = 6;
/// The upward part of a normal from which a surface counts as ground.
constexpr float kGroundSlope = 0.5f;

Roster<CameraRig> g_rigs;

} // namespace

void CameraRig::Motor::ListFields(FieldList& fields) {
    fields.Add("maxDistance", maxDistance);
}

void CameraRig::UpdateAll() {
    g_rigs.ForEach([](CameraRig& rig) { rig.Follow(); });
}

void CameraRig::Follow() {
    if (!anchor)
        return;
    const Ray back{anchor->Position(), -Host().Forward()};
    const auto obstacle = Physics::CastRay(back, motor.maxDistance + kClearance, kSceneryLayers);
    const float wanted =
        obstacle ? std::min(motor.maxDistance - obstacle->distance + kClearance, motor.maxDistance) : 0;
    const float step = kGlideSpeed * Time::Delta();
    m_shortening = glm::clamp(wanted, m_shortening - step, m_shortening + step);
    // A post that passes behind the anchor must not jolt the view, but the view must never dip under the ground.
    if (obstacle && obstacle->normal.y > kGroundSlope)
        m_shortening = std::max(m_shortening, wanted);
    Host().SetPosition(back.At(motor.maxDistance - m_shortening));
}

void CameraRig::ListFields(FieldList& fields) {
    fields.Add("anchor", anchor).Add("motor", motor);
}

void CameraRig::OnEnable() {
    g_rigs.Add(*this);
    m_shortening = 0;
}

void CameraRig::OnDisable() {
    g_rigs.Remove(*this);
}

} // namespace Engine
