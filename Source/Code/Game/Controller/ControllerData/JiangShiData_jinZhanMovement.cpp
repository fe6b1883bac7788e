/*
 * Moves the body, either with the navigation agent or with tweens, and never with both: `SetOff`
 * stops the tweens before it turns the agent on, and `Jump` turns the agent off before it starts a
 * flight. Walks and runs set a destination and return at once. For a gunman the per-frame
 * `UpdateFun` then notices that he has arrived or is stuck, and moves the state machine on; a
 * zombie's chase is renewed by its state machine instead.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan.h"

#include "Engine/Navigation/Agent.h"
#include "Engine/Physics/Physics.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_Skill.h"
#include "Source/Code/Game/Controller/ControllerData/PathPoint.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Utils/GameUtils.h"

#include <algorithm>

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kGunmanRunSpeed = 2;
constexpr float kArrivalDistance = 0.1f;
constexpr int kMaxStillFrames = 2;

constexpr float kJumpHeight = 3;
constexpr float kJumpSeconds = 1;
/// The jump clip crouches for this long before it leaves the ground.
constexpr float kTakeOffTime = 0.5f;
constexpr float kDropSeconds = 0.3f;
constexpr float kMaxDrop = 50;

} // namespace

// The point is taken at the body's own height, so the body does not tilt towards a higher or lower
// target.
Tween JiangShiData_jinZhan::TurnTo(Vec3 point, float seconds) {
    return Tweens::LookAt(Host(), {point.x, Host().Position().y, point.z}, seconds);
}

void JiangShiData_jinZhan::TurnToHero() {
    TurnTo(SceneData::CurrentHero()->Host().Position(), kTurnSeconds);
}

void JiangShiData_jinZhan::StopTweens() {
    // This has to be read before the kill, after which the flight would no longer count as
    // running. The drop below is kept in `m_flight` too, so a drop that is cut short is started
    // again from where the body is.
    const bool wasJumping = m_flight.IsRunning();
    Tweens::Kill(Host());
    if (!wasJumping)
        return;
    // Whatever cuts a jump short must not leave the body hanging in the air.
    if (const auto ground = Physics::CastRay({Host().Position() + kUp, -kUp}, kMaxDrop, kSceneryLayers))
        m_flight = Tweens::Move(Host(), ground->point, kDropSeconds).Eased(Ease::InQuad);
}

float JiangShiData_jinZhan::Stand() {
    if (isDie)
        return 0;
    SetAiEnabled(false);
    return PlayerAnimator(nac->stand)->Length();
}

Ref<Playback> JiangShiData_jinZhan::SetOff(Ref<Clip> clip) {
    if (isDie)
        return nullptr;
    // Turning the agent on while a tween still moves the body would have the two pull against each
    // other.
    StopTweens();
    SetAiEnabled(true);
    return PlayerAnimator(clip);
}

void JiangShiData_jinZhan::Move() {
    const Ref<Playback> clip = SetOff(nac->move);
    if (!clip)
        return;
    clip->speed = moveAnimatorSpeed;
    if (!ai)
        return;
    const Vec3 target = targetPos->Position();
    ai->maxSpeed = moveSpeed;
    // The goal lies short of the target, on the enemy's side. With the target at x = 0, the enemy
    // at x = 10 and an approach distance of 1, it walks to x = 1.
    ai->SetDestination(target + Normalized(Host().Position() - target) * skill->ApproachDistance());
}

void JiangShiData_jinZhan::XunLuo() {
    if (const Ref<Playback> clip = SetOff(nac->walk)) {
        clip->speed = moveAnimatorSpeed;
        HeadFor(RandomPatrolPoint());
    }
}

void JiangShiData_jinZhan::RunShootPos() {
    RunTo(modelInfo.shootPos->Position());
}

void JiangShiData_jinZhan::RunPath() {
    // Without path points the run goes to a random place in the patrol area, and `pathPoint` keeps
    // its old value.
    if (modelInfo.pathPointsList.empty()) {
        RunTo(RandomPatrolPoint());
        return;
    }
    pathPoint = std::ranges::max(modelInfo.pathPointsList, {}, [this](const Ref<PathPoint>& point) {
        return glm::distance(point->Host().Position(), Host().Position());
    });
    RunTo(pathPoint->Host().Position());
}

void JiangShiData_jinZhan::RunTo(Vec3 destination) {
    // `SetOff` comes first in the test so that the clip plays even without an agent.
    if (!SetOff(nac->move_2) || !ai)
        return;
    ai->maxSpeed = kGunmanRunSpeed;
    HeadFor(destination);
}

void JiangShiData_jinZhan::HeadFor(Vec3 destination) {
    if (!ai)
        return;
    aiDestination = destination;
    ai->SetDestination(destination);
    // Frames spent standing before this order must not count as being stuck on the new way.
    posKazhu = 0;
}

Vec3 JiangShiData_jinZhan::RandomPatrolPoint() const {
    // The scale is taken as the full width of the area, hence the half below: a scale of 10 gives
    // offsets from -5 to 5 around the centre.
    const Vec3 size = modelInfo.fanWeiQuan->LocalScale();
    const float dx = Random().Float(-size.x, size.x);
    const float dz = Random().Float(-size.z, size.z);
    return modelInfo.fanWeiQuan->Position() + Vec3(dx, 0, dz) * 0.5f;
}

void JiangShiData_jinZhan::Jump(Vec3 endPos, const Action& callBack) {
    if (isDie)
        return;
    // This must come before `m_flight` is set, or it would kill the new jump and take it for one
    // cut short.
    StopTweens();
    SetAiEnabled(false);
    const Playback& clip = *PlayerAnimator(nac->jump);
    TurnTo(endPos, kTurnSeconds);
    // The wait shrinks as the clip speeds up: 0.5 seconds at speed 1, 0.25 at speed 2. The feet
    // then leave the ground at the same point of the clip.
    m_flight = Tweens::Jump(Host(), endPos, kJumpHeight, kJumpSeconds).Delayed(kTakeOffTime / clip.speed);

    const auto land = [this, callBack] {
        if (!isDie)
            callBack();
    };
    // The callback hangs on the clip's length, not on the flight, so it also comes when the flight
    // was cut short. Whoever passes it must check where the body ended up if that matters.
    Tick::AddCallback({this, land}, clip.Length());
}

void JiangShiData_jinZhan::UpdateFun() {
    const bool isRunning = IsIn(JiangShiState::runPath);
    // Nobody moves in a frame without game time, so it says nothing about being stuck.
    if (!isQiang || !(isRunning || IsIn(JiangShiState::xunLuo)) || Time::Delta() == 0)
        return;
    const Vec3 position = Host().Position();
    // One still frame is let pass, and the second in a row ends the walk as if he had arrived. Any
    // movement sets the count back to 0.
    posKazhu = Coincide(position, lastPos) ? posKazhu + 1 : 0;
    lastPos = position;
    if (GameUtils::XOZDistance(position, aiDestination) >= kArrivalDistance && posKazhu < kMaxStillFrames)
        return;

    SetAiEnabled(false);
    // A run ends at a firing place, which `isGongJiDian` records before the next state begins; the
    // state machine reads it when the gun is empty. A patrol walk just ends in idle.
    if (isRunning)
        aiType->isGongJiDian = true;
    aiType->SetJiangShiState(isRunning ? JiangShiState::attack_stand : JiangShiState::idle);
}
