/*
 * Moves the hero between cover and aim. Enter picks the direction; each direction plays a clip,
 * slides the model and turns the body meanwhile, and changes the camera's zoom. The end of the
 * clip finishes the job: after raising, an automatic gun opens fire, and after lowering, the hero
 * stands and the buttons return.
 */
#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveAnimationState.h"

#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

#include <algorithm>

namespace {

constexpr float kClipSpeed = 3;
/// The body is in place this long before the clip ends.
constexpr float kAimInLead = 0.1f;
constexpr float kAimOutLead = 0.2f;
constexpr float kButtonFadeSeconds = 0.15f;

void EnableButtons() {
    const MainUiGameInfo& hud = Hub().gameInfo;
    hud.tuozhuaiGo->takesHits = true;
    hud.reloadButton->Host().SetActive(true);
}

} // namespace

void PlayerMoveAnimationState::Enter(const std::any& obj) {
    PlayerStateBase::Enter(obj);
    if (Owner().isDie)
        return;
    // The argument must hold a bool; anything else makes any_cast throw.
    if (std::any_cast<bool>(obj))
        AimIn();
    else
        AimOut();
}

void PlayerMoveAnimationState::AimIn() {
    playerData& hero = Owner();
    const PlayerAnimationInfo& pose = hero.nac->CurrentPose();
    Playback& clip = *hero.PlayerAnimator(pose.stand_shoot);
    clip.speed = kClipSpeed;
    clip.onEnd = {this, &PlayerMoveAnimationState::OnAimedIn};
    movelMoveOffset(true, pose.shootStand_offsetPos, clip.Duration() - kAimInLead);
    InputManager::instance().SetCamera(false, float(hero.cameraFieldOfView), clip.Duration());
}

void PlayerMoveAnimationState::OnAimedIn() {
    playerData& hero = Owner();
    // Set when the gun is fully up, but cleared as soon as it starts to come down.
    hero.isShootState = true;
    if (hero.zidanIsDanFa) {
        hero.PlayerAnimator(hero.nac->CurrentPose().shootStand);
        return;
    }
    Hub().ZhunXingShoot(true);
    SceneData::Current()->ShootFun(true);
    SceneController::instance().CameraZhendongZ();
}

void PlayerMoveAnimationState::AimOut() {
    playerData& hero = Owner();
    hero.isShootState = false;
    Playback& clip = *hero.PlayerAnimator(hero.nac->CurrentPose().shoot_stand);
    clip.speed = kClipSpeed;
    clip.onEnd = {this, &PlayerMoveAnimationState::OnAimedOut};
    movelMoveOffset(false, Vec3(0), clip.Duration() - kAimOutLead);
    InputManager::instance().ZoomOut();
}

void PlayerMoveAnimationState::OnAimedOut() {
    // The buttons take hits again only when the fade is over.
    Tweens::To(Hub().gameInfo.tuozhuaiGo, &Image::color, Color(), kButtonFadeSeconds).OnComplete(&EnableButtons);
    Owner().Stand();
}

// A clip of 0.15 seconds with a lead of 0.2 gives a time of -0.05: the slide then takes no time
// and the turn is left out, which also keeps the division by time away from zero.
void PlayerMoveAnimationState::movelMoveOffset(bool isJinRu, Vec3 pos, float time) {
    Node& model = Owner().nac->Host();
    Tweens::Kill(model);
    // The timer lives in the closure, so each slide starts its turn from zero.
    const auto turn = [this, isJinRu, time, rotateTimer = 0.0f]() mutable {
        rotateTimer += Time::Delta();
        TurnBody(isJinRu, std::clamp(rotateTimer / time, 0.0f, 1.0f));
    };
    const Tween slide = Tweens::MoveLocal(model, pos, std::max(time, 0.0f));
    if (time > 0)
        slide.OnUpdate({this, turn});
}

void PlayerMoveAnimationState::TurnBody(bool isJinRu, float fraction) {
    playerData& hero = Owner();
    const Vec3 rig = CameraManager::instance().cameraController->Host().Angles();
    const Vec3 to =
        isJinRu ? rig + hero.nac->CurrentPose().shootStand_offsetEulerAngles : hero.GetPlayerModel()->Host().Angles();
    // Starts from the current angles, not those at the beginning, so each step closes part of what
    // is left. A gap of 40 degrees is 20 after a fraction of 0.5 and 5 after a following 0.75; a
    // fraction of 1 closes it. The target is read anew each time, so the body follows a moving
    // camera.
    const Vec3 from = hero.Host().Angles();
    hero.Host().SetAngles(from + fraction * Vec3(AngleDelta(from.x, to.x), AngleDelta(from.y, to.y), 0));
}
