/*
 * Shows the saved roguelike level and its progress, and starts that level from the play button.
 * Display and start both take their row from SavedRowId, so the picture belongs to the level that
 * is loaded. Nothing here watches the save, so ShowRoguelike has to be called again after it
 * changes.
 */
#include "Source/Code/Game/Ui/RoguelikePanel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Frame/UiEvents/UIEventListener.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Game/Manager/IconManager.h"

namespace {

int SavedLevel() {
    return GameData::SavedLevel(EDATA::RoguelikeLevel);
}

// The saved level is not itself a row id; SceneController maps it to one.
int SavedRowId() {
    return SceneController::instance().GetXunHuanRoguelikeId(SavedLevel());
}

} // namespace

void RoguelikePanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    UIEventListener::GetPointer(playBtn->Host())->onClick = {this, &RoguelikePanel::OnKaishiClickBtn};
}

void RoguelikePanel::ShowRoguelike() {
    levelText->text = Concat("LEVEL ", SavedLevel());
    const auto* row = JsonManager::instance().GetJson<LongLevelJsonData>(SavedRowId());
    // Without a row the level number is already new, while progress and picture stay as they were.
    if (!row)
        return;
    // A saved layer of 3 with a maxLayer of 10 reads "3/10".
    jinDuText->text = Concat(GameData::SavedLevel(EDATA::RoguelikeLevel_layer), "/", row->maxLayer);
    IconManager::instance().SetIcon(levelBgImage, row->uiIconPath);
}

void RoguelikePanel::OnKaishiClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (go == playBtn->Host())
        PlayBtnFun();
}

void RoguelikePanel::PlayBtnFun() {
    SceneController::instance().LoadScene(SavedRowId(), true);
}

void RoguelikePanel::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo).Add("playBtn", playBtn).Add("levelText", levelText);
    fields.Add("jinDuText", jinDuText).Add("levelBgImage", levelBgImage);
}
