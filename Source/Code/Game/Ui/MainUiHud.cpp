/*
 * Resets the battle HUD for a new level and keeps its counters current. ShowGame opens the screen,
 * clears what the last level left behind and then calls the same update methods that serve during
 * play. The counters read the current scene and hero, and most leave their text alone when there
 * is none. The kill meter is worked out from the scene's death count each time, and filling it
 * leads to a choice of perks.
 */
#include "Source/Code/Game/Ui/MainUi.h"

#include "Engine/Save/SaveStore.h"
#include "Source/Code/Game/Controller/ControllerData/Kinds.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Utils/GameUtils.h"

namespace {

constexpr float kFillSeconds = 0.1f;
/// Each perk takes this many kills more than the one before.
constexpr int kEnergyStep = 5;

std::string Fraction(int part, const auto& whole) {
    return Concat(part, "/", whole);
}

std::string DeadOfAll(const SceneData& scene) {
    return Fraction(scene.dieCount, scene.jiangShiList.size());
}

} // namespace

// Needs a current scene, which ResetKillMeter uses unchecked. That reset must also precede
// SetEnergy, which would otherwise count with the last level's perks.
void MainUi::ShowGame() {
    ShowMenu(false);
    SwitchTo(gameInfo.rootGo);
    CloseOverlays();

    SetTuozhuaiGoShow(true);
    CancelDrag();
    gameInfo.redImage->Host().SetActive(true);
    gameInfo.redImage->color = {1, 0, 0, 0};
    hpImageAmount = 1;
    ResetHints();
    gameInfo.kulouModel->Host().SetActive(false);
    // Scaled to nothing rather than deactivated, so the banner's node stays active.
    gameInfo.baotou->Host().SetLocalScale(Vec3(0));
    EndReloadUi();
    ShowHintBtn();
    ZhunXingShoot(false);
    ResetKillMeter();

    UpdateZiDanCount();
    // One of one stands for full health: the bar runs to its end and the text reads 100%.
    SetPlayerRed(1, 1, HitKind::kNone);
    gameInfo.levelText->text = Concat("Level ", GameData::instance().levelId);
    gameInfo.jingTouScrollbar->value = 0;
    SetJiangShiCount();
    SetDiRenCountText();
    SetEnergy();
}

void MainUi::ResetHints() {
    const bool isFirstLevel = GameData::instance().levelId <= 1;
    gameInfo.yindao1->SetActive(isFirstLevel && !SaveStore::LoadFlag(EDATA::yindao1, false));
    gameInfo.yindao2->SetActive(isFirstLevel && !SaveStore::LoadFlag(EDATA::yindao2, false));
}

void MainUi::OnFrame() {
    // The sign flips because yaw turns clockwise seen from above, while a positive z angle turns
    // the marker anticlockwise. A heading of 90 gives -90.
    if (const Ref<playerData> hero = SceneData::CurrentHero())
        gameInfo.leidaZiji->SetLocalAngles({0, 0, -hero->Host().Angles().y});
}

void MainUi::Clear() {
    for (const Ref<Node>& widgets : {gameInfo.leidaDirenRoot, gameInfo.enemyHpRoot, gameInfo.tiShiPosRoot})
        widgets->DestroyChildren();
    // A meter that has just filled must not offer its perk to the next level.
    Tweens::Kill(gameInfo.energyImage);
}

void MainUi::UpdateZiDanCount() {
    if (const Ref<playerData> hero = SceneData::CurrentHero())
        gameInfo.ziDanCountText->text = Fraction(hero->ziDanCurrent, hero->ziDanMax);
}

void MainUi::SetJiangShiCount() {
    if (const Ref<SceneData> scene = SceneData::Current())
        gameInfo.jiangShiCountText->text = DeadOfAll(*scene);
}

void MainUi::SetDiRenCountText() {
    const Ref<SceneData> scene = SceneData::Current();
    if (!scene)
        return;
    // A roguelike level counts waves, as in 2/5 for the second of five; other levels count the
    // dead out of all.
    const bool countsWaves = scene->IsRoguelike();
    gameInfo.xiaoGuanQia->SetActive(!countsWaves);
    gameInfo.roguelikeGuanQia->SetActive(countsWaves);
    gameInfo.diRenCountText->text =
        countsWaves ? Fraction(scene->CurrentWave(), scene->levelData.maxLayer) : DeadOfAll(*scene);
}

void MainUi::ShowTime(int _time) {
    gameInfo.timeText->text = GameUtils::GetTimeFormatString(_time, "{0}:{1}:{2}", 3);
}

void MainUi::SetPlayerRed(int hp, int maxHp, int showXueUi) {
    // Dead heroes and a zero maximum both give an empty bar, without a division by zero. 30 of 120
    // gives 0.25 and the text 25%; truncation makes 1 of 200 read 0%.
    const float share = hp > 0 && maxHp > 0 ? float(hp) / float(maxHp) : 0;
    Tweens::To(gameInfo.hpImage, &Image::fill, share, kFillSeconds);
    gameInfo.hpText->text = Concat(int(share * 100), "%");
    ShowHurt(showXueUi);
}

void MainUi::ResetKillMeter() {
    const bool hasMeter = SceneData::Current()->IsRoguelike();
    gameInfo.energyRoot->SetActive(hasMeter);
    if (!hasMeter)
        return;
    // energyLevel must return to zero along with the scene's fresh death count, since SetEnergy
    // subtracts the kills that earlier perks have cost.
    energyCurrent = 0;
    energyLevel = 0;
    energyMax = energyJiChu;
    gameInfo.energyImage->fill = 0;
    gameInfo.energyText->text.clear();
}

void MainUi::SetEnergy() {
    const Ref<SceneData> scene = SceneData::Current();
    // Kills that come while a perk is about to be offered wait for the end of its choice, or one offer would cover
    // the other.
    if (!scene || !scene->IsRoguelike() || m_meterFilling.IsRunning())
        return;

    // The sum of all earlier costs. With a base of 10, two perks cost 10 + 15, and the formula
    // gives 20 + 5 = 25; after 27 kills the meter stands at 2 of 20.
    const int spent = energyLevel * energyJiChu + kEnergyStep * energyLevel * (energyLevel - 1) / 2;
    energyCurrent = scene->dieCount - spent;
    if (energyCurrent < energyMax) {
        Tweens::To(gameInfo.energyImage, &Image::fill, float(energyCurrent) / float(energyMax), kFillSeconds);
        gameInfo.energyText->text = Concat("Lv.", energyLevel + 1);
        return;
    }
    // Takes one level and leaves any surplus to a later call. 30 kills at level 0 give level 1
    // with 20 left over; the next call finds those 20 against a cost of 15 and goes to level 2.
    ++energyLevel;
    energyCurrent -= energyMax;
    energyMax = energyJiChu + kEnergyStep * energyLevel;
    m_meterFilling = Tweens::To(gameInfo.energyImage, &Image::fill, 1, kFillSeconds);
    // The perk is offered once the bar is visibly full. Until then the running tween makes further
    // calls return early.
    m_meterFilling.OnComplete({scene, &SceneData::ShowRoguelikeUi});
}
