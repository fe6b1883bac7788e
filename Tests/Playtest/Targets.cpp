/*
 * Decides what the simulated player shoots at and whether it can be hit. ChooseTarget scores
 * enemies and barrels in seconds, the time until harm plus the time to turn there, and keeps the
 * lowest score that is in sight. Angles are pitch and yaw in degrees, with negative pitch upwards,
 * measured from the hero's camera anchor. The hero and the level are looked up afresh at each use,
 * so a choice needs a loaded level.
 */
#include "Tests/Playtest/Targets.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Ragdoll.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/ZhaYaoTongData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameData/GameEnum.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Utils/GameUtils.h"

#include <algorithm>
#include <limits>

namespace Playtest {
namespace {

constexpr float kMaxYaw = 45;
constexpr float kMaxUp = 40;
constexpr float kMaxDown = 30;
/// A target just beyond a limit still has its edge within it.
constexpr float kLimitSlack = 1;

/// The choice is made in seconds: how soon an enemy does harm, plus how long it takes to turn to it.
constexpr float kDegreesPerSecond = 15;
constexpr float kShooterSeconds = 3;
constexpr float kPatrolSeconds = 8;
// Taken off the score of an enemy that has lost health. At 15 degrees per second it outweighs an
// extra turn of up to 45 degrees.
constexpr float kWoundedBonus = 3;
constexpr float kMeleeReach = 2.5f;
/// Enemies walk, so only those well inside a blast count.
constexpr float kSureBlastRadius = ZhaYaoTongData::kBlastRadius - 0.7f;

bool IsInPlay(const Ref<BaseData>& enemy) {
    return !enemy->isDie && enemy->Host().IsActiveInHierarchy();
}

float DistanceFromHero(const BaseData& enemy) {
    return GameUtils::XOZDistance(enemy.Host().Position(), Hero().Host().Position());
}

// A hit on a direct child of the target's node is let through as part of the target. A hit on the
// node itself, or deeper below it, counts as scenery.
bool SceneryBetween(Vec3 from, Vec3 to, const Node& target) {
    const auto hit = Physics::CastRay({from, to - from}, glm::distance(from, to), kSceneryLayers);
    return hit && hit->collider->Host().Parent() != target;
}

float SecondsToHarm(const BaseData& enemy) {
    if (enemy.isQiang)
        return enemy.isJinRuAttack ? kShooterSeconds : kPatrolSeconds;
    // From 12.5 m away at a speed of 2 this gives (12.5 - 2.5) / 2 = 5 seconds, which a jumper or
    // a ranged enemy cuts to 3. One that is already within reach gets 0, never less.
    const float toArrive = std::max(0.0f, DistanceFromHero(enemy) - kMeleeReach) / enemy.moveSpeed;
    const bool strikesFromAfar = enemy.isYuanCheng || enemy.modelInfo.aiType == EnemyKind::kJumper;
    return strikesFromAfar ? std::min(toArrive, kShooterSeconds) : toArrive;
}

float SecondsToTurn(const Target& target) {
    const Vec2 now = CameraManager::instance().cameraController->Host().Angles();
    return glm::length(TurnBetween(now, AnglesTo(target.Point()))) / kDegreesPerSecond;
}

/// Infinite for a barrel that would save no shots.
float UrgencyOfBlast(const ZhaYaoTongData& barrel) {
    int hitPoints = 0;
    float soonest = std::numeric_limits<float>::infinity();
    for (const Ref<BaseData>& enemy : SceneData::Current()->jiangShiList) {
        if (IsInPlay(enemy) && glm::distance(enemy->Host().Position(), barrel.Host().Position()) < kSureBlastRadius) {
            hitPoints += enemy->hp;
            soonest = std::min(soonest, SecondsToHarm(*enemy));
        }
    }
    // Counts the shots at double attack that the blast would save, rounded down. With an attack of
    // 50, enemies of 120 and 100 hit points give 220 / 100 = 2, so the soonest harm is divided by
    // 3. With less than 100 hit points in reach the barrel is not worth a shot.
    const int headshots = hitPoints / (2 * Hero().attack);
    return headshots >= 1 ? soonest / float(1 + headshots) : std::numeric_limits<float>::infinity();
}

} // namespace

const playerData& Hero() {
    return *SceneData::CurrentHero();
}

Target Target::HeadOf(BaseData& actor) {
    return {actor.pm->Host().FindDescendant("rig:Head")->Get<Collider>(), actor};
}

Target Target::BodyOf(BaseData& actor) {
    return {actor.pmHips->Get<Collider>(), actor};
}

Target Target::Of(const ZhaYaoTongData& barrel) {
    return {barrel.meshRoot->Get<Collider>(), nullptr};
}

Vec3 Target::Point() const {
    return part->WorldShape().pose.position;
}

bool Target::Stands() const {
    return part && part->IsLive() && !(enemy && enemy->isDie);
}

// Needs a part that is still there, so Stands has to be asked first, as ChooseTarget does.
bool Target::IsInSight() const {
    const Vec3 point = Point();
    const Vec2 angles = AnglesTo(point);
    // Angles within the limits come back unchanged, so this length is how far the target lies
    // beyond them. A yaw of 45.8 degrees from straight ahead is 0.8 over and passes; one of 47 is
    // 2 over and fails.
    if (glm::length(TurnBetween(angles, WithinLimits(angles))) > kLimitSlack)
        return false;
    const Vec3 anchor = Hero().cameraPoint->Position();
    if (SceneryBetween(anchor, point, part->Host()))
        return false;
    // Whoever stands in front would take the bullet instead, or draw the aim short.
    const auto hit =
        Physics::CastRay({anchor, point - anchor}, glm::distance(anchor, point), MaskOf(SpriteLayerEnum::Ragdoll));
    const Ref<RagdollColloder> link = hit ? hit->collider->Host().Get<RagdollColloder>() : nullptr;
    // The target's own body does not block, nor does a collider without an actor behind it. For a
    // barrel, whose enemy is null, the body of any actor does.
    return !link || !link->baseData || link->baseData == enemy;
}

bool Target::IsShieldedFromMuzzle() const {
    return SceneryBetween(Hero().qiang->qiangKou->Position(), Point(), part->Host());
}

Vec2 AnglesTo(Vec3 point) {
    // The camera looks through its anchor, wherever it has swung to.
    return ToEuler(LookRotation(point - Hero().cameraPoint->Position()));
}

Vec2 TurnBetween(Vec2 from, Vec2 to) {
    return {AngleDelta(from.x, to.x), AngleDelta(from.y, to.y)};
}

Vec2 WithinLimits(Vec2 angles) {
    const Node& reference = Hero().zidanIsDanFa ? Hero().GetPlayerModel()->Host() : Hero().Host();
    const Vec2 ahead{0, reference.Angles().y};
    // The turn from straight ahead is clamped, not the angles themselves, which keeps the limits
    // right where yaw wraps round. Facing 350 degrees, an aim at 60 is a turn of 70, cut to 45;
    // the result of 395 is the same direction as 35.
    return ahead + glm::clamp(TurnBetween(ahead, angles), Vec2(-kMaxUp, -kMaxYaw), Vec2(kMaxDown, kMaxYaw));
}

std::optional<Target> ChooseTarget(Ref<Collider> shunned) {
    const SceneData& scene = *SceneData::Current();
    std::optional<Target> best;
    float bestSeconds = std::numeric_limits<float>::infinity();
    const auto consider = [&](const Target& target, float seconds) {
        if (target.part == shunned || !target.Stands())
            return false;
        seconds += SecondsToTurn(target);
        // The ray casts come last, so they are spent only on a target that would win. An infinite
        // score never gets past the first test, which is how useless barrels drop out.
        if (seconds >= bestSeconds || !target.IsInSight())
            return false;
        best = target;
        bestSeconds = seconds;
        return true;
    };

    for (const Ref<BaseData>& enemy : scene.jiangShiList) {
        if (!IsInPlay(enemy))
            continue;
        const float seconds = SecondsToHarm(*enemy) - (enemy->hp < enemy->maxHp ? kWoundedBonus : 0);
        // The body is tried only when the head was turned down, be it hidden, shunned or scored
        // too high, and it starts one second behind.
        if (!consider(Target::HeadOf(*enemy), seconds))
            consider(Target::BodyOf(*enemy), seconds + 1);
    }
    // Since a tie is refused and barrels come after the enemies, an enemy stays chosen over a
    // barrel with the same score.
    for (const Ref<ZhaYaoTongData>& barrel : scene.Host().GetAllBelow<ZhaYaoTongData>())
        consider(Target::Of(*barrel), UrgencyOfBlast(*barrel));
    return best;
}

Ref<BaseData> NearestEnemy() {
    Ref<BaseData> nearest;
    for (const Ref<BaseData>& enemy : SceneData::Current()->jiangShiList)
        if (IsInPlay(enemy) && (!nearest || DistanceFromHero(*enemy) < DistanceFromHero(*nearest)))
            nearest = enemy;
    return nearest;
}

} // namespace Playtest
