/*
 * Shows the debug panel while it is switched on and runs the slow-motion dip. Each button call
 * both puts up the button and reports a click, so OnFrame must make these calls every frame and
 * the reaction follows at once. The pose buttons choose the hero's current pose, from which
 * several of the clip buttons then take their clips.
 */
#include "Source/ceshi.h"

#include "Engine/Save/SaveStore.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/DebugGui.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerAnimation.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/Saturating.h"

namespace {

constexpr int kGiftCoins = 5000;
constexpr float kNormalStep = 0.02f;

void LevelButton(std::string_view label, int change) {
    if (!DebugGui::Button(label))
        return;
    // From saved level 3 a change of -10 gives -7, which is raised to 1. At the upper end the sum
    // stops at the largest int instead of overflowing.
    const int level = std::max(SaturatingAdd(GameData::instance().SavedLevel(), change), 1);
    SaveStore::SaveInt(EDATA::Level, level);
    SceneController::instance().LoadScene(level, false);
}

/// The hero's animation set if the button was clicked and there is a hero.
Ref<PlayerAnimation> HeroButton(std::string_view label) {
    // The button is called first, so that it is shown even when there is no hero.
    return DebugGui::Button(label) && SceneData::CurrentHero() ? SceneData::CurrentHero()->nac : nullptr;
}

void PoseButton(std::string_view label, PlayerAnimationInfo PlayerAnimation::*pose) {
    if (const auto nac = HeroButton(label))
        nac->currentPlayerAnimationInfo = &((*nac).*pose);
}

void ClipButtons() {
    if (const auto nac = HeroButton("基础站立"))
        nac->Play(nac->stand);
    if (const auto nac = HeroButton("基础移动"))
        nac->Play(nac->move);
    if (const auto nac = HeroButton("基础移动-靠背"))
        nac->Play(nac->CurrentPose().move_stand);
    if (const auto nac = HeroButton("站立"))
        nac->Play(nac->CurrentPose().stand);
    if (const auto nac = HeroButton("站立-射击"))
        nac->StepOut(nac->Play(nac->CurrentPose().stand_shoot)->Duration());
    if (const auto nac = HeroButton("射击-站立"))
        nac->StepBack(nac->Play(nac->CurrentPose().shoot_stand)->Duration());
    if (const auto nac = HeroButton("换弹"))
        nac->Play(nac->CurrentPose().reload);
}

/// Takes a setting of the clock down to `lowest` and back up to `normal`, each way in `seconds` of game time.
void Dip(Ref<Object> owner, void (*set)(float), float from, float lowest, float normal, float seconds) {
    // The way back starts only when the way down is complete, so the two never write the same
    // setting at once. Starting at `from` lets a dip begin at the present value without a jump.
    Tweens::Value(owner, from, lowest, seconds, set).OnComplete({owner, [=] {
                                                                     Tweens::Value(owner, lowest, normal, seconds, set);
                                                                 }});
}

} // namespace

void ceshi::OnFrame() {
    if (!showsDebugPanel)
        return;
    LevelButton("上一关", -1);
    LevelButton("下一关", 1);
    LevelButton("上10关", -10);
    LevelButton("下10关", 10);
    if (DebugGui::Button("重置            "))
        mainUi->GoHome();
    PoseButton("站立动作-左", &PlayerAnimation::beiShen_L);
    PoseButton("站立动作-右", &PlayerAnimation::beiShen_R);
    PoseButton("蹲下动作-左", &PlayerAnimation::dunXia_L);
    PoseButton("蹲下动作-右", &PlayerAnimation::dunXia_R);
    PoseButton("蹲下动作-中", &PlayerAnimation::dunXia_C);
    ClipButtons();
    if (DebugGui::Button("设置金币"))
        GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, kGiftCoins);
}

void ceshi::PlaySlowMotion() {
    // Each way takes half of the whole: 0.25 for a duration of 0.5.
    Dip(this, Time::SetScale, Time::Scale(), slowScale, 1, duration / 2);
    // The step shrinks in proportion to the scale: 0.2 * 0.02 = 0.004. The ratio of step to scale
    // is thus 0.02 at both ends of the dip.
    Dip(this, Time::SetStep, Time::Step(), slowScale * kNormalStep, kNormalStep, duration / 2);
}
