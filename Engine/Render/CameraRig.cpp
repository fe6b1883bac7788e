#include "Engine/Render/CameraRig.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"

namespace Engine {
namespace {

/// Keeps the near plane out of whatever the rig has backed up against.
constexpr float kClearance = 0.4f;

Roster<CameraRig> rigs;

} // namespace

void CameraRig::Motor::ListFields(FieldList& fields) {
    fields.Add("maxDistance", maxDistance);
}

void CameraRig::UpdateAll() {
    rigs.ForEach([](CameraRig& rig) { rig.Follow(); });
}

void CameraRig::Follow() {
    if (!anchor)
        return;
    const Ray back{anchor->Position(), -Host().Forward()};
    const auto obstacle = Physics::CastRay(back, motor.maxDistance + kClearance, kSceneryLayers);
    Host().SetPosition(back.At(obstacle ? std::max(obstacle->distance - kClearance, 0.f) : motor.maxDistance));
}

void CameraRig::ListFields(FieldList& fields) {
    fields.Add("anchor", anchor).Add("motor", motor);
}

void CameraRig::OnEnable() {
    rigs.Add(*this);
}

void CameraRig::OnDisable() {
    rigs.Remove(*this);
}

} // namespace Engine
