/*
 * Decides whether the level is won or lost and plays out the end. CheckTongguan recounts the dead
 * and hands over to Win or Lose, which set the flag behind IsDecided at once and broadcast the
 * result after a delay. CameraMoveTongGuan is a separate path: it slows time, turns the camera rig
 * to a body and then flies there, after which time runs normally again.
 */
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"

#include "Engine/Platform/Analytics.h"
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"

#include <algorithm>

namespace {

constexpr float kVictoryDelay = 4;
constexpr float kDefeatDelay = 1;

constexpr float kFinishTimeScale = 0.1f;
constexpr float kFinishWait = 1;
constexpr float kFinishTurnSeconds = 0.1f;
// In real seconds. The zoom is given this times kFinishTimeScale, 0.15 seconds, which at a tenth
// of normal speed also lasts 1.5 real seconds.
constexpr float kFinishFlightSeconds = 1.5f;
constexpr float kFinishDistance = 4;
/// The narrowest view in which a whole figure shows from that distance.
constexpr float kFinishFieldOfView = 40;

bool IsDead(const Ref<BaseData>& actor) {
    return actor->isDie;
}

Node& Rig() {
    return CameraManager::instance().cameraController->Host();
}

} // namespace

bool SceneData::CheckTongguan() {
    // Counted afresh from the list, so judging the same death twice does no harm, and the count
    // stays right after the decision.
    dieCount = int(std::ranges::count_if(jiangShiList, IsDead));
    if (IsDecided())
        return false;
    // Loss is tested first: if the hero and the last enemy are both dead, the level is lost.
    if (player->isDie || std::ranges::any_of(pingMinList, IsDead))
        Lose();
    else if (dieCount == std::ssize(jiangShiList))
        Win();
    return isTongguan;
}

void SceneData::Win() {
    isTongguan = true;
    if (IsRoguelike()) {
        GameData::SaveNextLevel(EDATA::RoguelikeLevel);
        // The next roguelike level starts again from the first layer.
        SaveStore::SaveInt(EDATA::RoguelikeLevel_layer, 1);
    } else {
        Analytics::LevelFinished(GameData::instance().levelId);
        GameData::SaveNextLevel(EDATA::Level);
    }
    Tick::AddCallback({this, [] { EventCenter::Broadcast(EGameEvent::Scene_Clearance); }}, kVictoryDelay);
}

void SceneData::Lose() {
    m_isLost = true;
    Tick::AddCallback({this, [] { EventCenter::Broadcast(EGameEvent::Scene_RoundEnd); }}, kDefeatDelay);
    JiangShiStop();
}

void SceneData::JiangShiStop() {
    // The lists are read when the callback runs, so enemies summoned during the delay are stopped
    // too.
    const auto stop = [this] {
        for (const auto* enemies : {&jiangShiList, &zhaoHuanJiangShiList})
            for (const Ref<BaseData>& enemy : *enemies)
                enemy->Stop();
    };
    Tick::AddCallback({this, stop}, kDefeatDelay);
}

void SceneData::CameraMoveTongGuan(Ref<Node> go) {
    InputManager::instance().m_IsCanHandleInput = false;
    Time::SetScale(kFinishTimeScale);
    CameraManager::instance().cameraController->SetEnabled(false);
    Tweens::Kill(Rig());
    // Aims at where the body is now; FlyCameraTo reads its position again when the flight starts.
    Tweens::LookAt(Rig(), go->Position(), kFinishTurnSeconds)
        .Eased(Ease::Linear)
        .OnRealTime()
        .Delayed(kFinishWait)
        .OnComplete({this, [this, go] { FlyCameraTo(go); }});
}

void SceneData::FlyCameraTo(Ref<Node> go) {
    Tweens::Kill(Rig());
    // Stops short of the body along the view. For a body at (0, 0, 10) and a forward of (0, 0, 1),
    // the flight ends at (0, 0, 6) plus kUp.
    Tweens::Move(Rig(), go->Position() + kUp - Rig().Forward() * kFinishDistance, kFinishFlightSeconds)
        .Eased(Ease::Linear)
        .OnRealTime()
        .OnComplete({this, [] { Time::SetScale(1); }});

    // The camera leaves the gun behind, and with it the scope and the zoom.
    if (CameraManager::instance().MainCamera()->fieldOfView < kFinishFieldOfView)
        InputManager::instance().SetCamera(true, kFinishFieldOfView, kFinishFlightSeconds * kFinishTimeScale);
}
