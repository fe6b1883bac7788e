#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveState.h"

#include "Engine/Navigation/Agent.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/ceshi.h"

namespace {

constexpr float kEntranceSecondsPerMetre = 0.25f;
constexpr float kWalkSpeed = 3;
/// The camera has turned to the next stand point's view after this much of the walk.
constexpr float kCameraTurnShare = 0.75f;
constexpr float kArrivalDistance = 0.3f;
constexpr int kMaxStillFrames = 10;
constexpr float kSettleSeconds = 0.2f;

} // namespace

void PlayerMoveState::Enter(const std::any& obj) {
    PlayerStateBase::Enter(obj);
    playerData& hero = Owner();
    if (hero.isDie)
        return;
    hero.isMoveState = 0;
    TakeControlAway();
    hero.PlayerAnimator(hero.nac->move)->speed = hero.moveAnimatorSpeed;

    const Ref<PlayerModel> standPoint = hero.GetPlayerModel();
    hero.SetPlayerAnimationInfo(standPoint->animationId);
    if (hero.playerPosListId == 1)
        WalkIn(standPoint->Host());
    else
        WalkOn(standPoint->Host());
}

void PlayerMoveState::TakeControlAway() {
    InputManager& input = InputManager::instance();
    if (input.isDrag) {
        const Gesture none;
        input.OnDragEnd(&none);
    }
    input.m_IsCanHandleInput = false;
    Hub().CancelDrag();
    Hub().ZhunXingShoot(false);

    // The gun may be half up or half down: undo whatever aiming has done to the view and the body.
    if (input.IsZoomedIn())
        input.ZoomOut();
    Node& body = Owner().Host();
    Node& model = Owner().nac->Host();
    Tweens::Kill(body);
    Tweens::Kill(model);
    Tweens::MoveLocal(model, Vec3(0), kSettleSeconds);
    body.SetAngles(body.Angles() * Vec3(0, 1, 1));
}

void PlayerMoveState::WalkIn(const Node& standPoint) {
    Node& body = Owner().Host();
    const float seconds = glm::distance(body.Position(), standPoint.Position()) * kEntranceSecondsPerMetre;
    Tweens::Move(body, standPoint.Position(), seconds).OnComplete({this, &PlayerMoveState::Arrive});
}

void PlayerMoveState::WalkOn(const Node& standPoint) {
    playerData& hero = Owner();
    SetAiEnabled(true);
    hero.ai->maxSpeed = kWalkSpeed;
    hero.ai->SetDestination(standPoint.Position());
    Hub().SetTuozhuaiGoShow(false);

    const float seconds = GameUtils::XOZDistance(hero.Host().Position(), standPoint.Position()) / kWalkSpeed;
    CameraManager::instance().SetEulerAngles(standPoint.Angles(), seconds * kCameraTurnShare);
}

void PlayerMoveState::Execute() {
    const playerData& hero = Owner();
    // Nobody moves in a frame without game time, so it says nothing about being stuck.
    if (!hero.ai || !hero.ai->IsEnabled() || Time::Delta() == 0)
        return;
    const Vec3 position = hero.Host().Position();
    posKazhu = Coincide(position, lastPos) ? posKazhu + 1 : 0;
    lastPos = position;
    if (GameUtils::XOZDistance(position, hero.GetPlayerModel()->Host().Position()) < kArrivalDistance ||
        posKazhu > kMaxStillFrames)
        Arrive();
}

void PlayerMoveState::Arrive() {
    playerData& hero = Owner();
    const Ref<SceneData> scene = SceneData::Current();
    InputManager& input = InputManager::instance();
    // After a win the camera belongs to the finish.
    input.m_IsCanHandleInput = !scene->isTongguan;
    // A finger that was held through the walk goes on from the new view, not from the old one.
    input.OnDragStart();

    posKazhu = 0;
    SetAiEnabled(false);
    hero.Stand();
    Hub().SetTuozhuaiGoShow(true);
    Tweens::Rotate(hero.Host(), hero.GetPlayerModel()->Host().Angles(), kSettleSeconds);
    scene->PlayerMove(false);
}
