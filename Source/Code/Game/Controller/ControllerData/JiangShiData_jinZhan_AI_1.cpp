/*
 * Decides what a zombie does, in two stages. `StartAiInit` poses it and `StartAi` plays the
 * entrance of its kind: crawling, getting up, leaping down or nothing. After that it lives in a
 * loop of states, where idle and move look at the distance and the cooldown and schedule the next
 * state after a short pause. Jumpers have a loop of their own, in which `isPlayerPos` remembers
 * whether they are beside the hero or away from him.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_1.h"

#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_Skill.h"
#include "Source/Code/Game/Controller/ControllerData/PathPoint.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Utils/GameUtils.h"

#include <array>
#include <cmath>

namespace {

/// The pause between two decisions.
constexpr float kThinkSeconds = 0.3f;
constexpr float kGetUpClipSpeed = 2;
constexpr float kCrawlClipSpeed = 3;
constexpr float kCrawlSpeed = 1;
constexpr float kStrandedHeight = 1;

// Looked up by the number of the state, so the order must be that of `JiangShiState`.
constexpr std::array kStateNames{"idle",          "move",         "attack_stand_jinRu",
                                 "attack_stand",  "attack_jinRu", "attack",
                                 "attack_tuiChu", "attackIdle",   "reload",
                                 "injured",       "siWang",       "jump",
                                 "xunLuo",        "runPath"};

Vec3 HeroPosition() {
    return SceneData::CurrentHero()->Host().Position();
}

} // namespace

void JiangShiData_jinZhan_AI_1::Init(Ref<JiangShiData_jinZhan> _player) {
    JiangShiData_jinZhan_AI_Base::Init(_player);
    StartAiInit();
}

void JiangShiData_jinZhan_AI_1::StartAiInit() {
    FaceAnyWay();
    jiangShi->Stand();
    switch (Kind()) {
    case EnemyKind::kCrawler:
    case EnemyKind::kThrower:
        // Those with a way to crawl look along it, the others at the hero.
        jiangShi->Face(HasWayToCrawl() ? jiangShi->modelInfo.PathPosition(1) : HeroPosition());
        break;
    case EnemyKind::kJumper:
    case EnemyKind::kLeaper:
        isCanInjured = false;
        jiangShi->Face(HeroPosition());
        break;
    }
}

void JiangShiData_jinZhan_AI_1::StartAi(bool) {
    switch (Kind()) {
    case EnemyKind::kCrawler:
    case EnemyKind::kThrower:
        // Crawlers and throwers cannot be put into the injured state until `GetUpAndFight` has
        // them on their feet, since a hurt reaction would break up the entrance.
        isCanInjured = false;
        if (HasWayToCrawl())
            Crawl();
        else
            GetUpAndFight();
        break;
    case EnemyKind::kJumper:
        GetUp({this, &JiangShiData_jinZhan_AI_1::Idle});
        break;
    case EnemyKind::kLeaper:
        GetUp({this, &JiangShiData_jinZhan_AI_1::Leap});
        break;
    default:
        Idle();
    }
}

bool JiangShiData_jinZhan_AI_1::HasWayToCrawl() const {
    // Two path positions in the same place mean that there is nowhere to crawl.
    return !Coincide(jiangShi->modelInfo.PathPosition(0), jiangShi->modelInfo.PathPosition(1));
}

void JiangShiData_jinZhan_AI_1::Crawl() {
    jiangShi->SetAiEnabled(false);
    jiangShi->PlayerAnimator(jiangShi->nac->crawlAnimationId)->speed = kCrawlClipSpeed;
    const Vec3 goal = jiangShi->modelInfo.PathPosition(1);
    // The time follows from the distance, so the speed is constant: 4 units at speed 1 take 4
    // seconds.
    Tweens::Move(Host(), goal, glm::distance(Host().Position(), goal) / kCrawlSpeed)
        .OnComplete({this, &JiangShiData_jinZhan_AI_1::GetUpAndFight});
}

void JiangShiData_jinZhan_AI_1::GetUpAndFight() {
    jiangShi->TurnToHero();
    const auto fight = [this] {
        isCanInjured = true;
        Idle();
    };
    GetUp({this, fight});
}

// `then` runs after the clip whatever state the enemy is in by that time; it is not tied to a
// state as `AfterIfStill` is.
void JiangShiData_jinZhan_AI_1::GetUp(const Action& then) {
    Playback& clip = *jiangShi->PlayerAnimator(jiangShi->nac->paIdelToWakeAnimationId);
    clip.speed = kGetUpClipSpeed;
    Tick::AddCallback(then, clip.Duration(), 1, false);
}

void JiangShiData_jinZhan_AI_1::Leap() {
    jiangShi->Jump(jiangShi->modelInfo.PathPosition(1), {this, &JiangShiData_jinZhan_AI_1::OnLeapt});
}

void JiangShiData_jinZhan_AI_1::OnLeapt() {
    // A wound can cut the leap short on a roof with no way down, perhaps out of the hero's sight.
    const float heightToGo = std::abs(Host().Position().y - jiangShi->modelInfo.PathPosition(1).y);
    // Less than 1 unit of height from the goal counts as down, and the chase begins. At 3 units
    // the leap is repeated from where the body is. It calls `Leap` directly, because
    // `SetJiangShiState` would answer the jump state with `JumpToOrFro`.
    if (heightToGo < kStrandedHeight)
        SetJiangShiState(JiangShiState::move);
    else if (BeginState(JiangShiState::jump))
        Leap();
}

void JiangShiData_jinZhan_AI_1::SetJiangShiState(JiangShiState _JiangShiState) {
    // Kept from before `BeginState`, so that a wound during the hurt reaction does not start the
    // reaction afresh.
    const JiangShiState previous = jiangShiState;
    if (!BeginState(_JiangShiState))
        return;
    switch (_JiangShiState) {
    case JiangShiState::idle:
        Decide();
        break;
    case JiangShiState::move:
        Chase();
        break;
    case JiangShiState::attack:
        // The skill refuses while it cools down. Going idle then brings the enemy back to
        // `Decide`, where it would otherwise stay in the attack state with nothing to end it.
        if (!jiangShi->skill->UseSkill())
            Idle();
        break;
    case JiangShiState::injured:
        if (previous != JiangShiState::injured)
            jiangShi->InjuredFun();
        break;
    case JiangShiState::jump:
        JumpToOrFro();
        break;
    default:
        break;
    }
    Log::Error("jiangShiState------=", kStateNames[int(jiangShiState)], "   ", Time::Game());
}

float JiangShiData_jinZhan_AI_1::DistanceToTarget() const {
    return GameUtils::XOZDistance(Host().Position(), jiangShi->targetPos->Position());
}

bool JiangShiData_jinZhan_AI_1::CanStrike() const {
    return jiangShi->skill->isSkillReady && DistanceToTarget() < jiangShi->skill->skillDistance;
}

// The kind is asked before the distance, so throwers attack from wherever they are and jumpers
// always jump. For the rest, with a reach of 2: at 1.5 they attack if the skill is ready and stay
// idle if not, and at 3 they give chase.
void JiangShiData_jinZhan_AI_1::Decide() {
    const float standSeconds = jiangShi->Stand();
    if (Kind() == EnemyKind::kThrower)
        SetDelayState(JiangShiState::attack, standSeconds);
    else if (Kind() == EnemyKind::kJumper)
        SetDelayState(JiangShiState::jump, kThinkSeconds);
    else if (CanStrike())
        SetDelayState(JiangShiState::attack, kThinkSeconds);
    else if (DistanceToTarget() > jiangShi->skill->skillDistance)
        SetDelayState(JiangShiState::move, kThinkSeconds);
    else
        SetDelayState(JiangShiState::idle, kThinkSeconds);
}

void JiangShiData_jinZhan_AI_1::Chase() {
    if (CanStrike()) {
        SetJiangShiState(JiangShiState::attack);
        return;
    }
    jiangShi->Move();
    // Asking for the same state again, every 0.3 seconds, aims the walk at where the target is by
    // then and tests the reach anew.
    SetDelayState(JiangShiState::move, kThinkSeconds);
}

void JiangShiData_jinZhan_AI_1::JumpToOrFro() {
    const Vec3 hero = jiangShi->targetPos->Position();
    // Height is removed before normalizing, so the landing place is at the full approach distance
    // along the ground. From an offset of (3, 5, 4) the direction is (0.6, 0, 0.8).
    const Vec3 side = Normalized((Host().Position() - hero) * Vec3(1, 0, 1));
    const Vec3 goal = isPlayerPos ? Random().Pick(jiangShi->modelInfo.pathPointsList)->Host().Position()
                                  : hero + side * jiangShi->skill->ApproachDistance();
    jiangShi->Jump(goal, {this, &JiangShiData_jinZhan_AI_1::OnLanded});
}

void JiangShiData_jinZhan_AI_1::OnLanded() {
    // The flag still tells where the jump began. One that began beside the hero has ended away
    // from him, so the zombie screams and then goes idle; the other has ended beside him and turns
    // into an attack.
    if (isPlayerPos) {
        jiangShi->TurnToHero();
        const float seconds = jiangShi->PlayerAnimator(jiangShi->nac->screamAnimationId)->Duration();
        Tick::AddCallback({this, &JiangShiData_jinZhan_AI_1::Idle}, seconds, 1, false);
    } else {
        SetJiangShiState(JiangShiState::attack);
    }
    // Turned over only now, once the old value has been used. The next jump comes after a delay
    // and so reads the new one.
    isPlayerPos = !isPlayerPos;
}

void JiangShiData_jinZhan_AI_1::StartMoveDelay() {
    if (jiangShi->isDie)
        return;
    const Action again{this, &JiangShiData_jinZhan_AI_1::StartMoveDelay};
    // Removing the waiting call first keeps a single chain of ticks, however often this is called.
    Tick::RemoveCallback(again);
    Tick::AddCallback(again, 1);
}
