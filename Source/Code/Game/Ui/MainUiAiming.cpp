/*
 * Turns touches on the battle HUD into aiming and firing. A press raises the gun and marks a drag
 * as under way, movement is passed on to the input service, and the release fires and schedules
 * lowering the gun. isShoot and isDragStart tie these calls together, so a release without an
 * accepted press does nothing. A new press within the delay cancels the lowering. The buttons for
 * giving up and reloading are handled here too, since both must fit in with the level or the drag.
 */
#include "Source/Code/Game/Ui/MainUi.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/DebugLines.h"
#include "Engine/Save/SaveStore.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerFSM.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveAnimationState.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/GameData/GameEnum.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"

namespace {

constexpr Color kShown{1, 1, 1, 1};
constexpr Color kFaded{1, 1, 1, 0};
constexpr float kFadeSeconds = 0.15f;
/// In pixels: a drag this long shows that the player has understood the hint.
constexpr float kHintDrag = 1;
constexpr float kHintButtonInterval = 5;
constexpr float kDebugRayLength = 10000;

bool TakesInput() {
    return InputManager::instance().m_IsCanHandleInput;
}

/// How long the gun stays up after a release: long enough to see the shot land, or to press again for the next.
float AimOutDelay(const playerData& hero) {
    // With zidanIsDanFa set, a shot that leaves ammunition keeps the gun up for 0.5 s, and one
    // that empties it for 0.25 s. Without the flag and with rounds left, the gun drops at once.
    if (!hero.isShootState)
        return 0;
    if (hero.ziDanCurrent <= 0)
        return 0.25f;
    return hero.zidanIsDanFa ? 0.5f : 0;
}

} // namespace

void MainUi::OnGameDragStartBtn(Ref<Node>, const PointerEvent&, const std::any&) {
    const Ref<playerData> hero = SceneData::CurrentHero();
    // A press is refused while another is held, while the hero cannot shoot, or while input is
    // off. A missing hero does not refuse it: the flags are set, but no gun is raised.
    if (isShoot || (hero && !hero->isCanShoot()) || !TakesInput())
        return;
    isShoot = isDragStart = true;
    InputManager::instance().OnDragStart();
    if (!hero)
        return;

    if (!hero->isShootState) {
        // While the hero aims, touches anywhere reach the input service instead.
        const Ref<Image> area = gameInfo.tuozhuaiGo;
        // An earlier fade would compete for the same colour.
        Tweens::Kill(area);
        Tweens::To(area, &Image::color, kFaded, kFadeSeconds).OnComplete({area, [area] { area->takesHits = false; }});
        hero->playerFSM->ChangeState<PlayerMoveAnimationState>(true);
    }
    // Pressing again before the delay runs out keeps the gun up for the next shot.
    OnGameDragEndBtn_delay.Kill();
}

void MainUi::OnGameDragBtn(Ref<Node>, const PointerEvent& eventData, const std::any&) {
    const Ref<playerData> hero = SceneData::CurrentHero();
    if (!TakesInput() || !hero)
        return;
    // The scope factor changes how far the same finger movement turns the view while scoped.
    InputManager::instance().OnDragFun(eventData.delta * (hero->isMiaoZhunJing ? InputManager::kScopeFactor : 1));

    const bool followsHint = isDragStart && GameData::instance().levelId <= 1 &&
                             glm::distance(eventData.position, eventData.pressPosition) > kHintDrag;
    // The saved flag keeps a hint that was followed once from returning when the first level is
    // replayed.
    if (followsHint && !SaveStore::LoadFlag(EDATA::yindao2, false)) {
        SaveStore::SaveFlag(EDATA::yindao2, true);
        gameInfo.yindao2->SetActive(false);
    }
}

void MainUi::OnGameDragEndBtn(Ref<Node>, const PointerEvent&, const std::any&) {
    const Ref<SceneData> scene = SceneData::Current();
    if (!isDragStart || !TakesInput() || !scene)
        return;
    isShoot = isDragStart = false;

    const playerData& hero = *scene->player;
    // The shot comes before AimOutDelay is asked, so the delay goes by the ammunition that is left
    // after it.
    scene->ShootFun(hero.zidanIsDanFa);
    if (!hero.zidanIsDanFa)
        ZhunXingShoot(false);
    // The values from 0 to 100 are not read; this tween serves purely as a timer.
    OnGameDragEndBtn_delay = Tweens::Value(scene, 0, 100, AimOutDelay(hero)).OnComplete({this, &MainUi::AimOut});
    OnDragEndFun();
}

void MainUi::AimOut() {
    SceneData::CurrentHero()->playerFSM->ChangeState<PlayerMoveAnimationState>(false);
}

// ShowGame relies on this: a release ignored while input was off leaves isShoot set, and that
// would refuse every press in the new level.
void MainUi::CancelDrag() {
    isShoot = isDragStart = false;
    OnGameDragEndBtn_delay.Kill();
}

// Draws a red debug line from the camera to whatever it looks at. The shot itself is
// ScheneData::ShootFun's work and does not use this ray.
void MainUi::OnDragEndFun() {
    const Ref<Node> camera = CameraManager::instance().MainCameraTran();
    const Ray sight{camera->Position(), camera->Forward()};
    const LayerMask layers = MaskOf(SpriteLayerEnum::Default, SpriteLayerEnum::player);
    if (const std::optional<RayHit> hit = Physics::CastRay(sight, kDebugRayLength, layers))
        DebugLines::Add(sight.origin, hit->point, {1, 0, 0, 1}, 1);
}

void MainUi::SetTuozhuaiGoShow(bool isShow) {
    // A fade that is still running would undo this when it ends.
    Tweens::Kill(gameInfo.tuozhuaiGo);
    gameInfo.tuozhuaiGo->takesHits = isShow;
    gameInfo.tuozhuaiGo->color = isShow ? kShown : kFaded;
    gameInfo.reloadButton->Host().SetActive(isShow);
}

void MainUi::OnGameClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    const Ref<SceneData> scene = SceneData::Current();
    // Leaving a decided level would skip the results, and with them the pay.
    if (go == gameInfo.shuaxinBtn && !(scene && scene->IsDecided())) {
        // The teardown drops every pending timer, so it goes first, or the red dots would not be refreshed.
        SceneController::instance().Clear();
        GoHome();
    } else if (go == gameInfo.reloadButton->Host() && scene) {
        playerData& hero = *scene->player;
        // Flagged before the hero changes state. An idle hero stands up; otherwise the drag is
        // released, which does nothing if no press is under way.
        hero.isReloadStateBtn = true;
        if (hero.isIdleState)
            hero.Stand();
        else
            OnGameDragEndBtn();
    }
}

// Despite its name it hides the hint button, and repeats that every five seconds. Removing the
// callback first keeps a call from ShowGame from starting a second chain beside the running one.
void MainUi::ShowHintBtn() {
    gameInfo.hintBtn->Host().SetActive(false);
    const Action again{this, &MainUi::ShowHintBtn};
    Tick::RemoveCallback(again);
    Tick::AddCallback(again, kHintButtonInterval);
}
