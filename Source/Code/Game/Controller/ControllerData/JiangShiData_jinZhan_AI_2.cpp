/*
 * Runs a gunman through patrol, the run to his firing place and the fight there. In the fight he
 * waits at cover, raises the gun and alternates between bursts and pauses until the magazine is
 * empty; then he lowers the gun, reloads and begins again. Most states play a clip and schedule
 * the next state for its end. The two that walk, xunLuo and runPath, are ended by the body's
 * `UpdateFun` on arrival.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_2.h"

#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"

namespace {

constexpr float kBriskClipSpeed = 2;
constexpr float kAimTurnSeconds = 0.1f;
constexpr float kSecondsBetweenShots = 0.1f;

/// Ranges to draw from: the seconds at cover and between bursts, and where shots go, measured from the hero's chest.
const Vec2 kCoverPause{0.25f, 2};
const Vec2 kBurstPause{0.2f, 1};
const Vec2 kScatterAcross{-0.75f, 0.75f};
const Vec2 kScatterUp{-1, 1.5f};

float DrawFrom(Vec2 range) {
    return Random().Float(range.x, range.y);
}

} // namespace

void JiangShiData_jinZhan_AI_2::Init(Ref<JiangShiData_jinZhan> _player) {
    JiangShiData_jinZhan_AI_Base::Init(_player);
    StartAiInit();
}

void JiangShiData_jinZhan_AI_2::StartAiInit() {
    FaceAnyWay();
    jiangShi->Stand();
}

void JiangShiData_jinZhan_AI_2::StartAi(bool _isQuan) {
    StartAiIsQuan = _isQuan;
    SetJiangShiState(JiangShiState::idle);
}

void JiangShiData_jinZhan_AI_2::SetJiangShiState(JiangShiState _JiangShiState) {
    if (!BeginState(_JiangShiState))
        return;
    // A turn begun in the last state must not run on into this one, above all the aiming turn,
    // whose end starts a burst.
    Tweens::Kill(Host());
    switch (_JiangShiState) {
    case JiangShiState::idle:
        Rest();
        break;
    case JiangShiState::xunLuo:
        jiangShi->XunLuo();
        break;
    case JiangShiState::runPath:
        isMovePahtCube = false;
        jiangShi->RunShootPos();
        break;
    case JiangShiState::attack_stand:
        WaitAtCover();
        break;
    case JiangShiState::attack_jinRu:
        RaiseGun();
        break;
    case JiangShiState::attack:
        OpenFire();
        break;
    case JiangShiState::attackIdle:
        HoldAim();
        break;
    case JiangShiState::attack_tuiChu:
        LowerGun();
        break;
    case JiangShiState::reload:
        jiangShi->Reload();
        break;
    case JiangShiState::injured:
        Log::Error("进入受伤状态");
        jiangShi->InjuredFun();
        break;
    default:
        break;
    }
}

bool JiangShiData_jinZhan_AI_2::HasAmmo() const {
    return jiangShi->qiang->ziDanCount > 0;
}

float JiangShiData_jinZhan_AI_2::PlayBriskly(Ref<Clip> clip) {
    Playback& playback = *jiangShi->PlayerAnimator(clip);
    playback.speed = kBriskClipSpeed;
    return playback.Duration();
}

void JiangShiData_jinZhan_AI_2::Rest() {
    const float standSeconds = jiangShi->Stand();
    // Once `isJinRuAttack` is set he leaves for his firing place at once. Until then he patrols,
    // and a draw decides whether he first stands for the length of the clip or sets off without a
    // wait.
    if (jiangShi->isJinRuAttack)
        SetJiangShiState(JiangShiState::runPath);
    else
        SetDelayState(JiangShiState::xunLuo, Random().Int(0, 2) == 1 ? standSeconds : 0);
}

void JiangShiData_jinZhan_AI_2::WaitAtCover() {
    LockPlayer();
    jiangShi->PlayerAnimator(Cover().stand);
    // An empty gun is dealt with here: the reload ends in attack_stand, which leads back to this
    // method with a full magazine and on to raising the gun.
    if (HasAmmo())
        SetDelayState(JiangShiState::attack_jinRu, DrawFrom(kCoverPause));
    else
        SetJiangShiState(JiangShiState::reload);
}

void JiangShiData_jinZhan_AI_2::RaiseGun() {
    const float seconds = PlayBriskly(Cover().stand_shoot);
    // The step out of cover is given the clip's own duration, so both end together, just as the
    // attack begins.
    if (Cover().StepsOut())
        jiangShi->nac->StepOut(seconds);
    SetDelayState(JiangShiState::attack, seconds);
}

void JiangShiData_jinZhan_AI_2::OpenFire() {
    // With an empty gun the wait stays 0, and he passes straight on to attackIdle, where `HoldAim`
    // decides what to do about it.
    float seconds = 0;
    if (HasAmmo()) {
        seconds = jiangShi->PlayerAnimator(Cover().shoot_shouQiang)->Duration();
        // The burst waits until he has turned to the target, so no shot leaves the gun while it
        // points elsewhere.
        jiangShi->TurnTo(jiangShi->targetPos->Position(), kAimTurnSeconds)
            .OnComplete({this, &JiangShiData_jinZhan_AI_2::FireBurst});
    }
    SetDelayState(JiangShiState::attackIdle, seconds);
}

// A burst of 3 fires 0, 0.1 and 0.2 seconds after the turn. Shots still waiting when the attack
// state ends are dropped, so the length of the shooting clip also limits the burst.
void JiangShiData_jinZhan_AI_2::FireBurst() {
    for (int i = 0; i < jiangShi->qiang->shootZiDan; ++i)
        jiangShi->AfterIfStill(JiangShiState::attack, float(i) * kSecondsBetweenShots,
                               {this, &JiangShiData_jinZhan_AI_2::FireShot});
}

void JiangShiData_jinZhan_AI_2::FireShot() {
    // Tested for each shot, since a burst may be longer than what is left: with 2 rounds and a
    // burst of 5, the last three calls do nothing.
    if (!HasAmmo())
        return;
    QiangData& gun = *jiangShi->qiang;
    --gun.ziDanCount;
    // The hero's place is read anew for each shot, so a burst follows him as he moves.
    const Vec3 chest = SceneData::CurrentHero()->Host().Position() + kUp;
    const Vec3 scatter{DrawFrom(kScatterAcross), DrawFrom(kScatterUp), 0};
    const ZiDanInfo shot(jiangShi->type, jiangShi->attack, ZiDanInfo::kGunmanShot, GameConfig::instance().ZiDanPath);
    SceneController::instance().CrateZidan(gun.qiangKou->Position(), chest + scatter, shot);
    gun.ShowEffect();
}

void JiangShiData_jinZhan_AI_2::HoldAim() {
    jiangShi->SetAiEnabled(false);
    if (!HasAmmo()) {
        // At his firing place he goes back behind cover, where the reload happens. If he has not
        // reached it yet, he runs there first and reloads on arrival.
        SetJiangShiState(isGongJiDian ? JiangShiState::attack_tuiChu : JiangShiState::runPath);
        return;
    }
    jiangShi->PlayerAnimator(Cover().shootStand);
    SetDelayState(JiangShiState::attack, DrawFrom(kBurstPause));
}

void JiangShiData_jinZhan_AI_2::LowerGun() {
    const float seconds = PlayBriskly(Cover().shoot_stand);
    if (Cover().StepsBack())
        jiangShi->nac->StepBack(seconds);
    // Back in attack_stand, `WaitAtCover` finds the magazine empty and starts the reload.
    SetDelayState(JiangShiState::attack_stand, seconds);
}
