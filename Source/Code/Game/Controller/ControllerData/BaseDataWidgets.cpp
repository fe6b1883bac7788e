/*
 * Builds and drives an actor's HP bar, hint arrow and radar dot on the HUD. Init calls
 * MakeWidgets, which clones the HUD's models; OnFrame calls UpdateWidgets while the actor lives;
 * SetHp calls ShowDamage and Die calls HideWidgets. isShowHp is the wish to show the bar, which
 * UpdateWidgets turns into the bar's actual state.
 */
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"

#include "Engine/Ui/Rect.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/EnemyHpModelData.h"
#include "Source/Code/Game/Ui/LeiDaModelData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/TiShiPosModel.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/ceshi.h"

namespace {

constexpr Color kEnemyDot{1, 0, 0, 1};
constexpr Color kFriendDot{0, 1, 0, 1};
constexpr float kDimmedDotAlpha = 0.5f;
constexpr float kBarDrainSeconds = 0.1f;
/// How long the bar stays after a hit, in game time.
constexpr float kBarSeconds = 1.5f;

template <class Widget>
Ref<Widget> CloneHidden(const Node& model, Ref<Node> parent) {
    const Ref<Node> clone = model.Clone();
    GameUtils::SetParent(clone, parent, false);
    return clone->Get<Widget>();
}

} // namespace

void BaseData::MakeWidgets() {
    const MainUiGameInfo& hud = Hub().gameInfo;
    // A second Init keeps the widgets that exist, set up for the type they were first given.
    if (!enemyHpModelData) {
        enemyHpModelData = CloneHidden<EnemyHpModelData>(*hud.enemyHpModel, hud.enemyHpRoot);
        enemyHpModelData->Init(type);
    }
    if (!tiShiPosModel) {
        tiShiPosModel = CloneHidden<TiShiPosModel>(*hud.tiShiPosModel, hud.tiShiPosRoot);
        tiShiPosModel->Init();
    }
    if (!leiDaModelData) {
        const Color color = type == ActorKind::kEnemy ? kEnemyDot : kFriendDot;
        leiDaModelData = hud.leidaDirenModel->Clone()->Get<LeiDaModelData>();
        leiDaModelData->Init(color, color.WithAlpha(kDimmedDotAlpha));
        // Hidden until UpdateWidgets has given it a position.
        leiDaModelData->isShow(false);
    }
}

void BaseData::UpdateWidgets() {
    const Vec3 position = Host().Position();
    if (leiDaModelData) {
        leiDaModelData->SetPos(position);
        leiDaModelData->isShow(true);
    }
    if (enemyHpModelData && hpRoot) {
        const CameraManager& cameras = CameraManager::instance();
        const Node& camera = *cameras.MainCameraTran();
        Node& bar = enemyHpModelData->Host();
        // The dot product is negative behind the camera, where a projected point could still land
        // on the screen: looking along +z from the origin, an actor at z = -5 gives -5.
        bar.SetActive(isShowHp && glm::dot(position - camera.Position(), camera.Forward()) > 0);
        if (bar.IsActive())
            bar.Get<Rect>()->SetAnchoredPosition(cameras.WorldToScreenPoint(hpRoot->Position()));
    }
    if (tiShiPosModel)
        tiShiPosModel->SetAngle(position);
}

void BaseData::ShowDamage() {
    isShowHp = true;
    // Cast first, as 30 / 120 in integers would be 0 and not 0.25.
    Tweens::To(enemyHpModelData->hp, &Image::fill, float(hp) / float(maxHp), kBarDrainSeconds);
    const Action hide{this, &BaseData::HideHp};
    // Drops the pending hide, so hits at 0 and 1 hide the bar at 2.5 and not at 1.5.
    Tick::RemoveCallback(hide);
    Tick::AddCallback(hide, kBarSeconds, 1, false);
}

// Die has set isDie by then, so later frames do not bring these back through UpdateWidgets.
void BaseData::HideWidgets() {
    isShowHp = false;
    leiDaModelData->isShow(false);
    enemyHpModelData->Host().SetActive(false);
    tiShiPosModel->Host().SetActive(false);
}
