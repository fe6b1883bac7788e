#pragma once

#include "Engine/Physics/Collider.h"
#include "Source/Code/Prelude.h"

#include <optional>

class BaseData;
class ZhaYaoTongData;
class playerData;

namespace Playtest {

/// Of the level that is loaded; a player only looks.
const playerData& Hero();

/// Something to shoot at: a part of an enemy, or a barrel.
struct Target {
    Ref<Collider> part;
    /// Null for a barrel.
    Ref<BaseData> enemy;

    static Target HeadOf(BaseData& actor);
    static Target BodyOf(BaseData& actor);
    static Target Of(const ZhaYaoTongData& barrel);

    Vec3 Point() const;
    /// Neither dead nor blown up.
    bool Stands() const;
    /// Whether the crosshair can be brought onto it, with nothing in the way.
    bool IsInSight() const;
    /// Whether scenery stands between the muzzle, where it is now, and the target.
    bool IsShieldedFromMuzzle() const;
};

/// The rig's pitch and yaw that put the crosshair on a point.
Vec2 AnglesTo(Vec3 point);
/// The shortest turn from some angles (pitch, yaw) to others.
Vec2 TurnBetween(Vec2 from, Vec2 to);
/// The nearest angles that the aim can be turned to.
Vec2 WithinLimits(Vec2 angles);

/// What most needs shooting now, leaving out the part `shunned`: a barrel among enemies, or whoever is about to do
/// harm, by the head if that shows. An enemy who is already wounded and near the crosshair comes first among equals.
std::optional<Target> ChooseTarget(Ref<Collider> shunned = nullptr);
/// The nearest enemy on the radar, in sight or not; null when there is none.
Ref<BaseData> NearestEnemy();

} // namespace Playtest
