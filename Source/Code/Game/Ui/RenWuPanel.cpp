/*
 * Fills the character shop on top of ShopPanel. SetMenu refreshes the red dot and lists the stock
 * again; ShowDetails and PreparePreview supply the figures and the model for it. The figures come
 * both from GameData and from the hero's own row at info->level.
 */
#include "Source/Code/Game/Ui/RenWuPanel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerAnimation.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/MainUi.h"

namespace {

constexpr int kFullHealthBar = 500;
constexpr int kFullReloadBar = 250;
/// The preview carries the gun of this level.
constexpr int kPreviewLevel = 2;

} // namespace

void RenWuPanel::SetMenu() {
    ShowRed();
    // These two lines record the stock's state at error level on each call; nothing has failed.
    Log::Error("renWuStr=", Stock().OwnershipText());
    Log::Error("renWu_Use_Id_Level=", Stock().EquippedText());
    ListStock();
}

// Touches the dot alone, so it can run without listing the stock again. It needs mainUi to be set.
void RenWuPanel::ShowRed() {
    mainUi->jueSeMenuInfo->red->Host().SetActive(CanUpgrade(Stock()));
}

void RenWuPanel::PreparePreview(Node& model) {
    const Ref<playerData> hero = model.Get<playerData>();
    const auto* level = JsonManager::instance().GetJson<LevelJsonData>(kPreviewLevel);
    // Without the component or the level row, the model is left as it came.
    if (!hero || !level)
        return;
    hero->Init(0, *level, {});
    hero->PlayerAnimator(hero->nac->ui_stand);
}

void RenWuPanel::ShowDetails(const ItemJsonData& row) {
    // The cast throws on a row of another type, so Stock must go on supplying heroes.
    const auto& hero = dynamic_cast<const RenWuJsonData&>(row);
    const GameData& data = GameData::instance();
    ShowLevel(*RenWuLevelText, *RenWuLevelSlider, *RenWuLevelQianText);
    ShowStat(*HealthText, *HealthSlider, kFullHealthBar, data.GetHealth(), data.GetHealth(1),
             hero.HealthAt(info->level));
    ShowStat(*ReloadSpeedText, *ReloadSpeedSlider, kFullReloadBar, data.GetReloadSpeed(), data.GetReloadSpeed(1),
             hero.ReloadSpeedAt(info->level));
}

void RenWuPanel::ListFields(FieldList& fields) {
    // The base adds its own fields here; without this call they would be left off the list.
    ShopPanel::ListFields(fields);
    fields.Add("HealthText", HealthText)
        .Add("HealthSlider", HealthSlider)
        .Add("ReloadSpeedText", ReloadSpeedText)
        .Add("ReloadSpeedSlider", ReloadSpeedSlider)
        .Add("RenWuLevelText", RenWuLevelText)
        .Add("RenWuLevelQianText", RenWuLevelQianText)
        .Add("RenWuLevelSlider", RenWuLevelSlider);
}
