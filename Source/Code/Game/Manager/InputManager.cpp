/*
 * Turns drags into limited rig angles and animates the field of view. OnDragStart() records the
 * origin, OnDragFun adds each movement to DragEulerAngles and tweens the rig towards the limited
 * sum, and TurnHeroWithRig makes a shooting hero follow on each tween update. The origin therefore
 * has to be set before movements are added, and a finished zoom sets it anew. The gesture handlers
 * add the conditions for accepting input, the hero's drag factor and the InputOnDrag broadcasts
 * around this.
 */
#include "Source/Code/Game/Manager/InputManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Screen.h"
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

#include <algorithm>

namespace {

/// The phases that the event InputOnDrag reports.
constexpr int kDragStarted = 1;
constexpr int kDragMoved = 2;
constexpr int kDragEnded = 3;

/// Movement is measured as on a screen of this width.
constexpr float kReferenceWidth = 750;
constexpr float kDegreesPerPixel = 0.075f;
constexpr float kLookFactor = 1.5f;
constexpr float kTurnSeconds = 0.1f;

constexpr float kMaxYaw = 45;
constexpr float kLowestPitch = 30;
constexpr float kHighestPitch = 320;
/// How far the player must look round to have followed the first hint.
constexpr float kHintDegrees = 5;

// Call this only while CameraManager holds a rig, since the reference cannot express its absence.
Node& Rig() {
    return CameraManager::instance().cameraController->Host();
}

// Corrects by one turn at most: -10 becomes 350 and 370 becomes 10. Input from -360 to 720 ends
// within 0 to 360.
float WrapOnce(float degrees) {
    if (degrees < 0)
        return degrees + 360;
    return degrees > 360 ? degrees - 360 : degrees;
}

// Expects 0 to 360. The allowed band runs from 320 through 0 to 30, so a pitch outside it goes to
// the limit on its own side of 180: 50 becomes 30 and 300 becomes 320.
float LimitPitch(float pitch) {
    if (pitch > kLowestPitch && pitch < 180)
        return kLowestPitch;
    return pitch > 180 && pitch < kHighestPitch ? kHighestPitch : pitch;
}

/// An automatic gun's limits go round with the hero, who can therefore sweep a full circle while firing.
float LimitYaw(float yaw, const playerData& hero) {
    // Without zidanIsDanFa the reference is the hero's own node, which TurnHeroWithRig turns, so
    // the limits move along with it.
    const Node& reference = hero.zidanIsDanFa ? hero.GetPlayerModel()->Host() : hero.Host();
    const float ahead = reference.Angles().y;
    // Clamping the difference instead of the angle keeps the limits working across 0. With ahead
    // 350 and yaw 50 the difference of 60 is cut to 45, giving 395, the same direction as 35.
    return ahead + std::clamp(AngleDelta(ahead, yaw), -kMaxYaw, kMaxYaw);
}

void TurnHeroWithRig() {
    const Ref<playerData> hero = SceneData::CurrentHero();
    // Looked up on each tween update, because the hero may die or stop shooting while the rig
    // still turns.
    if (!hero || !hero->isShootState || hero->isDie)
        return;
    const Vec3 rig = Rig().Angles();
    // The current pose has its own yaw offset, which is added so that the body fits the rig's
    // direction. The hero's own z angle is kept.
    const float yawOffset = hero->nac->CurrentPose().shootStand_offsetEulerAngles.y;
    hero->Host().SetAngles({rig.x, rig.y + yawOffset, hero->Host().Angles().z});
}

/// The one that appears takes the whole time, the one that goes half of it.
void FadeCrosshair(Node& root, const std::vector<Ref<Image>>& images, bool appears, float seconds) {
    root.SetActive(true);
    for (const Ref<Image>& image : images) {
        image->color = Color().WithAlpha(appears ? 0 : 1);
        // Ends an earlier fade, which would otherwise go on changing the same colour.
        Tweens::Kill(image);
        Tweens::To(image, &Image::color, Color().WithAlpha(appears ? 1 : 0), appears ? seconds : seconds / 2);
    }
}

} // namespace

void InputManager::Init() {
    // OnDragStart is overloaded; the typed pointer selects the version that takes a gesture.
    void (InputManager::*const onTouchStart)(const Gesture*) = &InputManager::OnDragStart;
    Gestures::Subscribe(Gestures::Kind::TouchStart, {this, onTouchStart});
    Gestures::Subscribe(Gestures::Kind::TouchHeld, {this, &InputManager::OnDrag});
    Gestures::Subscribe(Gestures::Kind::TouchUp, {this, &InputManager::OnDragEnd});
    Gestures::Subscribe(Gestures::Kind::SimpleTap, {this, &InputManager::OnSimpleTap});
    Tick::AddUpdate({this, &InputManager::Update});
    EventCenter::AddListener(EGameEvent::Input_IsCanHandleInput, Callback<bool>{this, &InputManager::OnHandleInput});
}

void InputManager::Clear() {
    SetCamera(true, cameraYuan, 0);
    // Sets the value directly, so the far view does not depend on when the tween runs.
    CameraManager::instance().MainCamera()->fieldOfView = cameraYuan;
}

float InputManager::GetAxis(const std::string& name) const {
    return Input::Axis(name);
}

bool InputManager::Accepts(const Gesture* gesture) const {
    return m_IsCanHandleInput && gesture && CameraManager::instance().IsMainCameraExist();
}

void InputManager::OnDragStart(const Gesture* gesture) {
    if (!Accepts(gesture) || !SceneData::CurrentHero())
        return;
    isDrag = true;
    // A shooting hero's drag is handed to the HUD. Otherwise the origin is set here and the drag
    // picture changes until OnDragEnd puts the other one back.
    if (SceneData::CurrentHero()->isShootState) {
        Hub().OnGameDragStartBtn();
    } else {
        Hub().gameInfo.tuozhuaiGo->sprite = ceshi::ceshicccc->tuozhuaiSp2;
        OnDragStart();
    }
    EventCenter::Broadcast(EGameEvent::InputOnDrag, kDragStarted);
}

void InputManager::OnDrag(const Gesture* gesture) {
    if (!Accepts(gesture) || !isDrag)
        return;
    // A held finger also reports when it has not moved. Such events are dropped before they start
    // another tween.
    if (Coincide(gesture->position, gesture->startPosition) || Coincide(gesture->position, lastPosition))
        return;
    lastPosition = gesture->position;

    const Ref<playerData> hero = SceneData::CurrentHero();
    if (!hero)
        return;
    // A movement of 100 pixels counts as 150 when not shooting, 100 when shooting and 25 when
    // shooting with isMiaoZhunJing set.
    const float aimedFactor = hero->isMiaoZhunJing ? kScopeFactor : 1;
    OnDragFun(gesture->delta * (hero->isShootState ? aimedFactor : kLookFactor));
    // Has to follow OnDragFun, which updates the DragEulerAngles that are measured here.
    CheckLookHint();
    EventCenter::Broadcast(EGameEvent::InputOnDrag, kDragMoved);
}

void InputManager::OnDragEnd(const Gesture* gesture) {
    if (!Accepts(gesture) || !isDrag || !SceneData::CurrentHero())
        return;
    isDrag = false;
    if (SceneData::CurrentHero()->isShootState)
        Hub().OnGameDragEndBtn();
    else
        Hub().gameInfo.tuozhuaiGo->sprite = ceshi::ceshicccc->tuozhuaiSp1;
    EventCenter::Broadcast(EGameEvent::InputOnDrag, kDragEnded);
}

void InputManager::CheckLookHint() const {
    // Pitch and yaw count together: 3 and 4 degrees make a length of 5, which is not yet enough.
    // The saved flag lets the hint be completed only once.
    if (GameData::instance().levelId > 1 || glm::length(DragEulerAngles) <= kHintDegrees ||
        SaveStore::LoadFlag(EDATA::yindao1, false))
        return;
    SaveStore::SaveFlag(EDATA::yindao1, true);
    Hub().gameInfo.yindao1->SetActive(false);
}

void InputManager::OnDragStart() {
    // Local angles, to match the RotateLocal in OnDragFun.
    cameraDragStartEulerAngles = Rig().LocalAngles();
    DragEulerAngles = Vec3(0);
}

void InputManager::OnDragFun(Vec2 pos) {
    const Ref<playerData> hero = SceneData::CurrentHero();
    if (!hero)
        return;
    // On a screen 1500 pixels wide the factor is 0.5, so 200 pixels sideways turn 200 * 0.075 *
    // 0.5 = 7.5 degrees.
    const float toReference = kReferenceWidth / float(Screen::Width());
    DragEulerAngles.x -= pos.y * kDegreesPerPixel * toReference;
    DragEulerAngles.y += pos.x * kDegreesPerPixel * toReference;

    // Added to the origin, not to the rig's present angles, which lag behind while a tween runs
    // and would lose part of the movement.
    const Vec3 wanted = cameraDragStartEulerAngles + DragEulerAngles;
    const Vec3 allowed{LimitPitch(WrapOnce(wanted.x)), LimitYaw(WrapOnce(wanted.y), *hero), wanted.z};
    Tweens::RotateLocal(Rig(), allowed, kTurnSeconds).Eased(Ease::Linear).OnUpdate(&TurnHeroWithRig);
}

void InputManager::SetCamera(bool isYuan, float dis, float _time) {
    m_isZoomedIn = !isYuan;
    // Stops a zoom still under way, so that two tweens do not pull the field of view to different
    // values.
    cameraFieldOfViewTween.Kill();
    // On completion the rig's present angles become the origin and the dragged sum returns to
    // zero.
    cameraFieldOfViewTween = Tweens::To(CameraManager::instance().MainCamera(), &Camera::fieldOfView, dis, _time)
                                 .OnComplete({this, [this] { OnDragStart(); }});

    const Ref<playerData> hero = SceneData::CurrentHero();
    // Without isMiaoZhunJing there are no crosshairs to exchange, and only the field of view
    // changes.
    if (!hero || !hero->isMiaoZhunJing)
        return;
    const MainUiGameInfo& hud = Hub().gameInfo;
    // The reload ring stands in for the crosshair, and brings it back itself.
    if (isYuan && hud.reloadRoot->IsActive())
        return;
    // The two calls get opposite flags, so one crosshair appears as the other goes. At 0.2 seconds
    // they take 0.2 and 0.1.
    FadeCrosshair(*hud.yuanZhunxing, hud.yuanZhunxingList, isYuan, _time);
    FadeCrosshair(*hud.jinZhunxing, hud.jinZhunxingList, !isYuan, _time);
}
