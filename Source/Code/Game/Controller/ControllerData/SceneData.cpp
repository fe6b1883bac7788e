/*
 * Runs the flow of a level: it starts the enemies, moves the hero on and brings in further groups
 * as the linkage demands. PlayerMove decides whether the current group is finished, AdvanceGroup
 * steps the index and schedules the wake, and WakeGroup moves the hero and starts the new members.
 * The index JiangShiQuanId is shared by these steps and by the wave number. The remaining methods
 * place explosion effects, turn the light with the camera and pass on shooting and vibration.
 */
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"

#include "Engine/Platform/Device.h"
#include "Engine/Render/Fragments.h"
#include "Engine/Render/Light.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/ceshi.h"

#include <algorithm>

namespace {

/// The linkages: the next group comes when the last is wiped out, or when one of it is left; or every death brings on
/// one more enemy, and the hero stays put.
constexpr std::string_view kAfterLast = "0";
constexpr std::string_view kAfterLastButOne = "1";
constexpr std::string_view kOneForOne = "2";

constexpr float kWakeDelay = 0.5f;
/// Enemies start within this time, so that they do not move in step.
constexpr float kStartSpread = 1;

} // namespace

Ref<SceneData> SceneData::Current() {
    return SceneController::instance().sceneData;
}

void SceneData::SceneGameStart() {
    player->AttributeInit();
    MoveHeroOn();
    for (const Ref<BaseData>& enemy : jiangShiList) {
        const auto start = [enemy] {
            // Tested when the delay runs out, not when it is set. An enemy still hidden then is
            // left to WakeGroup or WakeOneEnemy.
            if (enemy->Host().IsActive())
                enemy->StartAi(false);
        };
        Tick::AddCallback({enemy, start}, Random().Float(0, kStartSpread));
    }
}

void SceneData::Clear() {
    Hub().Clear();
    Fragments::HideAll();
}

int SceneData::CurrentWave() const {
    // The index counts from 0 and the wave from 1. With a maxLayer of 10, index 3 gives wave 4,
    // and index 10, past the last group, gives 10 instead of 11. The outer max keeps the result at
    // 1 or more even if maxLayer reads as 0.
    return std::max(1, std::min(JiangShiQuanId + 1, GameUtils::GetIntFromString(levelData.maxLayer)));
}

void SceneData::MoveHeroOn() {
    player->Move();
    // Without a walk there is no arrival, and an empty group would never be left behind.
    if (!player->IsOnTheMove())
        PlayerMove(false);
}

// A call with false checks the groups without reporting a death, so under the one-for-one linkage
// it does nothing.
void SceneData::PlayerMove(bool isJiangShiDie) {
    if (IsDecided())
        return;
    const std::string& linkage = levelData.diRenLianDong;
    if (linkage == kOneForOne) {
        if (isJiangShiDie && !delayJiangShiList.empty())
            WakeOneEnemy();
    } else if ((linkage == kAfterLast || linkage == kAfterLastButOne) &&
               JiangShiQuanId < std::ssize(jiangShiQuanList)) {
        // With one allowed to be left, a group of 4 gives way at its third death. The index moves
        // at once, so the survivor's later death is tested against the next group.
        const std::size_t mayBeLeft = linkage == kAfterLastButOne ? 1 : 0;
        if (jiangShiQuanList[JiangShiQuanId]->baseDataList.size() <= mayBeLeft)
            AdvanceGroup();
    }
}

void SceneData::AdvanceGroup() {
    // Stepping first means that the group at the starting index is not woken here; SceneGameStart
    // starts its enemies. The index may end equal to the number of groups, which marks the last
    // one as finished, and the roguelike record is still updated in that case.
    ++JiangShiQuanId;
    if (IsRoguelike()) {
        Hub().SetDiRenCountText();
        // Saved only when higher, so playing an earlier wave again does not lower the record.
        if (CurrentWave() > GameData::SavedLevel(EDATA::RoguelikeLevel_layer))
            SaveStore::SaveInt(EDATA::RoguelikeLevel_layer, CurrentWave());
    }
    if (JiangShiQuanId >= std::ssize(jiangShiQuanList))
        return;
    Log::Error("bbb=", jiangShiQuanList.size(), "    ", JiangShiQuanId);
    const auto wake = [this, group = jiangShiQuanList[JiangShiQuanId]] { WakeGroup(group); };
    Tick::AddCallback({this, wake}, kWakeDelay, 1, false);
}

void SceneData::WakeGroup(Ref<JiangShiQuan> group) {
    // Asked again because the level may have been decided during the wake delay.
    if (IsDecided())
        return;
    MoveHeroOn();
    // Members are activated and posed before SetJinRuAttack, which skips inactive nodes. StartAi
    // follows in a second loop, spread over up to a second.
    for (const Ref<BaseData>& enemy : group->baseDataList) {
        enemy->Host().SetActive(true);
        enemy->StartAiInit();
    }
    if (group->isAttack)
        SetJinRuAttack();
    for (const Ref<BaseData>& enemy : group->baseDataList)
        Tick::AddCallback({enemy, [enemy] { enemy->StartAi(true); }}, Random().Float(0, kStartSpread));
}

void SceneData::WakeOneEnemy() {
    // PlayerMove has checked that the list is not empty. The entry is erased before the death
    // test, so a dead enemy is not drawn again.
    const Ref<BaseData> enemy = Random().Pick(delayJiangShiList);
    std::erase(delayJiangShiList, enemy);
    // A blast also kills those who wait unseen. Such a death has already brought on a replacement.
    if (enemy->isDie)
        return;
    enemy->Host().SetActive(true);
    enemy->StartAiInit();
    enemy->StartAi(true);
    if (enemy->jiangShiQuan->isAttack)
        SetJinRuAttack();
}

void SceneData::SetJinRuAttack() {
    // Goes through the whole level, not just the woken group, so an active gunman from an earlier
    // group is sent as well. The flag isJinRuAttack keeps one who has already been sent from
    // starting his run again.
    for (const Ref<BaseData>& enemy : jiangShiList) {
        if (!enemy->isQiang || enemy->isJinRuAttack || !enemy->Host().IsActive())
            continue;
        enemy->isJinRuAttack = true;
        enemy->aiType->SetJiangShiState(JiangShiState::runPath);
    }
}

void SceneData::TurnLightWithCamera() const {
    const Ref<CameraRig> rig = CameraManager::instance().cameraController;
    if (!ceshi::ceshicccc || !ceshi::ceshicccc->lightGo || !rig)
        return;
    Node& light = ceshi::ceshicccc->lightGo->Host();
    const Vec3 angles = light.Angles();
    // Only the yaw follows the camera; the light keeps its own pitch and roll.
    light.SetAngles({angles.x, rig->Host().Angles().y, angles.z});
}

void SceneData::ZhenDong() const {
    if (GameData::instance().isZhenDong)
        Device::Vibrate(Device::Haptic::MediumImpact);
}

void SceneData::ShootFun(bool isShoot) {
    // Passed on only while the hero is in his shooting state, and dropped otherwise, for false as
    // well as true.
    if (player->isShootState)
        player->ShootFun(isShoot);
}

void SceneData::PlaceEffect(Ref<Node> effect, Vec3 position) const {
    // The position is set after the change of parent, so it has the last word on where the effect
    // stands.
    GameUtils::SetParent(effect, effectRoot);
    effect->SetPosition(position);
}

void SceneData::AddBozhaEffect(Vec3 pos, int scale) {
    // Position and scale travel with the request as a BaozhaLoadInfo. BaozhaLoadOk must cast to
    // that same type, since any_cast throws on a mismatch.
    SceneController::instance().LoadForLevel(GameConfig::instance().baozhaPath, {this, &SceneData::BaozhaLoadOk},
                                             BaozhaLoadInfo{pos, scale});
}

void SceneData::BaozhaLoadOk(const std::string&, Ref<Object> obj, const std::any& paramter) {
    const Ref<Node> effect = obj.As<Node>();
    // A load that yields no node ends here without an effect.
    if (!effect)
        return;
    const auto& info = std::any_cast<const BaozhaLoadInfo&>(paramter);
    PlaceEffect(effect, info.pos);
    effect->SetLocalScale(Vec3(float(info.scale)));
}
