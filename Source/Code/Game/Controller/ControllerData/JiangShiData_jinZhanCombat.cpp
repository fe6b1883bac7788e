/*
 * Plays the attack, hurt and reload clips and times what follows from them. Each action starts a
 * clip and then leaves its effect and its next state to `AfterIfStill`, which drops them if the
 * enemy dies or changes state in the meantime. That is how a wound cancels a blow, a throw or a
 * reload without any timer being removed by hand.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan.h"

#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"

namespace {

constexpr float kAttackTurnSeconds = 0.1f;
/// The blow lands after the attack clip's duration divided by this.
constexpr float kBlowDivisor = 2.5f;
constexpr float kAxeReleaseTime = 0.65f;
constexpr float kAxeHeight = 1.5f;
constexpr float kAxeScatter = 0.3f;
constexpr float kHurtClipSpeed = 3;

} // namespace

// The count of state changes is taken now and compared when the time is up, so call this after the
// state has been entered.
void JiangShiData_jinZhan::AfterIfStill(JiangShiState state, float seconds, const Action& action) {
    // Being back in the state is not enough: the end of one attack would cut the next short of its blow, for ever.
    const auto check = [this, state, action, changes = aiType->StateChanges()] {
        if (!isDie && IsIn(state) && aiType->StateChanges() == changes)
            action();
    };
    Tick::AddCallback({this, check}, seconds);
}

void JiangShiData_jinZhan::EnterAfter(float seconds, JiangShiState from, JiangShiState next) {
    AfterIfStill(from, seconds, {this, [this, next] { aiType->SetJiangShiState(next); }});
}

void JiangShiData_jinZhan::UseSkill() {
    if (isDie)
        return;
    SetAiEnabled(false);
    StopTweens();
    TurnTo(targetPos->Position(), kAttackTurnSeconds);
    // With a clip of 1.5 seconds a blow lands after 1.5 / 2.5 = 0.6 seconds, and the enemy goes
    // idle at 1.5. A thrower lets go at 0.65 seconds whatever the clip's length.
    const float seconds = PlayerAnimator(nac->CurrentPose().shoot_shouQiang)->Duration();

    if (isYuanCheng)
        AfterIfStill(JiangShiState::attack, kAxeReleaseTime, {this, &JiangShiData_jinZhan::ThrowAxe});
    else
        AfterIfStill(JiangShiState::attack, seconds / kBlowDivisor, {this, &JiangShiData_jinZhan::Strike});
    EnterAfter(seconds, JiangShiState::attack, JiangShiState::idle);
    Log::Info("僵尸使用技能");
}

void JiangShiData_jinZhan::ThrowAxe() {
    // The aim is taken at the moment of release, so a target that moved during the wind-up is
    // still aimed at. The height lies between 1.2 and 1.8 above its position.
    const Vec3 target = targetPos->Position() + kUp * (kAxeHeight + Random().Float(-kAxeScatter, kAxeScatter));
    const ZiDanInfo axe(type, attack, ZiDanInfo::kThrownAxe, GameConfig::instance().ZiDanAxePath);
    SceneController::instance().CrateZidan(wuqiGo->Position(), target, axe);
}

void JiangShiData_jinZhan::Strike() {
    // There is no test of reach: a zombie that is wounded and left alive hits back from wherever it stands.
    if (const Ref<playerData> hero = targetPos->Get<playerData>())
        hero->SetHp(attack, HitKind::kMelee);
    if (const Ref<BaseData> actor = targetPos->Get<BaseData>())
        actor->SetHp(attack);
}

void JiangShiData_jinZhan::InjuredFun() {
    if (isDie)
        return;
    SetAiEnabled(false);
    Playback& clip = *PlayerAnimator(nac->shouShang);
    // `PlayerAnimator` does not restart a clip that is already the current one, so it is rewound
    // by hand.
    clip.time = 0;
    clip.speed = kHurtClipSpeed;
    EnterAfter(clip.Duration(), JiangShiState::injured, JiangShiState::attack);
}

void JiangShiData_jinZhan::Reload() {
    if (isDie)
        return;
    const float seconds = PlayerAnimator(nac->CurrentPose().reload)->Duration();
    TurnToHero();
    // The magazine is filled only at the end of the clip. A gunman who is wounded before that
    // still has an empty gun and has to reload again later.
    const auto finish = [this] {
        SetZiDanCount();
        aiType->SetJiangShiState(JiangShiState::attack_stand);
    };
    AfterIfStill(JiangShiState::reload, seconds, {this, finish});
}
