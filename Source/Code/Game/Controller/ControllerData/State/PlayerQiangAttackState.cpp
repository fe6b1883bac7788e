/*
 * Fires the hero's gun for as long as this state lasts. Enter fires the first shot; a single-shot
 * gun then returns to the aimed pose, while an automatic one sets a timer that leads through
 * ShootAgain back to ShootFun. Each shot takes one round, and an empty magazine ends the drag
 * through the Hub.
 */
#include "Source/Code/Game/Controller/ControllerData/State/PlayerQiangAttackState.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Screen.h"
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameEnum.h"
#include "Source/Code/Game/Manager/AudioManager.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

namespace {

// The sight ray ignores colliders on other layers, so they neither stop nor attract a shot.
constexpr LayerMask kAimLayers = MaskOf(SpriteLayerEnum::Default, SpriteLayerEnum::Ragdoll);
constexpr float kAimRange = 10000;
/// How far along the barrel a shot at nothing is aimed.
constexpr float kBlindShotDistance = 100;

} // namespace

void PlayerQiangAttackState::Enter(const std::any& obj) {
    PlayerStateBase::Enter(obj);
    ShootFun();
}

void PlayerQiangAttackState::Exit() {
    PlayerStateBase::Exit();
    // Ends automatic fire; a timer left running would shoot from outside this state.
    tween.Kill();
}

void PlayerQiangAttackState::ShootFun() {
    playerData& hero = Owner();
    if (hero.isDie)
        return;
    if (!hero.zidanIsDanFa && SceneData::Current()->IsDecided()) {
        Hub().ZhunXingShoot(false);
        HoldAim();
        return;
    }
    if (hero.ziDanCurrent <= 0) {
        Hub().OnGameDragEndBtn();
        return;
    }

    const PlayerAnimationInfo& pose = hero.nac->CurrentPose();
    Playback& clip = *hero.PlayerAnimator(hero.zidanIsDanFa ? pose.shoot_shouQiang : pose.shoot_ak);
    clip.speed = float(hero.shootAnimatorSpeed);
    // Taken off before the display is updated, so the player sees the rounds that remain.
    --hero.ziDanCurrent;
    Hub().UpdateZiDanCount();
    Shoot();

    if (hero.zidanIsDanFa) {
        clip.onEnd = {this, &PlayerQiangAttackState::HoldAim};
    } else if (hero.kaiQiangJianGe > 0) {
        // The timer is the hero's, because a state outlives a destroyed hero until the end of the frame.
        tween = Tweens::Value(hero, 0, 100, hero.kaiQiangJianGe);
        // The values from 0 to 100 are not used; the tween serves as a clock for the pause between
        // shots.
        tween.OnComplete({this, &PlayerQiangAttackState::ShootAgain});
    }
}

// Checks again after the shot, so the last round ends the drag at once and not one pause later.
void PlayerQiangAttackState::ShootAgain() {
    ShootFun();
    if (Owner().ziDanCurrent == 0)
        Hub().OnGameDragEndBtn();
}

void PlayerQiangAttackState::HoldAim() {
    Owner().PlayerAnimator(Owner().nac->CurrentPose().shootStand);
}

void PlayerQiangAttackState::Shoot() {
    const playerData& hero = Owner();
    const GameConfig& config = GameConfig::instance();
    Node& muzzle = *hero.qiang->qiangKou;
    // Straightened first, because the blind target below is taken from the muzzle's forward
    // direction.
    muzzle.SetLocalAngles(Vec3(0));

    ZiDanInfo shot(hero.type, hero.attack, hero.levelData.qiangType, config.ZiDanPath);
    Vec3 target = muzzle.Position() + muzzle.Forward() * kBlindShotDistance;
    // The ray starts from the middle of the screen, at (960, 540) on 1920 by 1080, but the bullet
    // leaves from the muzzle towards the point that the ray finds.
    const Ray sight = CameraManager::instance().ScreenPointToRay(Vec2(Screen::Width() / 2, Screen::Height() / 2));
    if (const std::optional<RayHit> hit = Physics::CastRay(sight, kAimRange, kAimLayers)) {
        target = hit->point;
        // A body part is passed along with the shot; a hit on anything else only sets the target
        // point.
        if (Node& part = hit->collider->Host(); part.Get<RagdollColloder>())
            shot.miaoZhunGo = part;
    }

    SceneController& scenes = SceneController::instance();
    scenes.CrateZidan(muzzle.Position(), target, shot);
    AudioManager::instance().PlayOneAudio(config.sheji);
    hero.qiang->ShowEffect();
    if (hero.zidanIsDanFa)
        scenes.CameraZhendong();
    else
        scenes.CameraZhendongZ();
}
