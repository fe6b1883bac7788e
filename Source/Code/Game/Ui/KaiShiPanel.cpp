/*
 * Runs the start screen: fills the level strip from the saved level and sends each button to its
 * action. Init gives all four buttons one handler, which tells them apart by node; playing loads a
 * scene directly, and the others open a panel through MainUi.
 */
#include "Source/Code/Game/Ui/KaiShiPanel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/KaiShiLevelRoot.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/Saturating.h"

void KaiShiPanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    for (const Ref<Button>& button : {playBtn, SettingBtn, ShengJiBtn, chengJiuBtn})
        UIEventListener::GetPointer(button->Host())->onClick = {this, &KaiShiPanel::OnKaishiClickBtn};
}

void KaiShiPanel::ShowKaiShi() {
    const int current = GameData::instance().SavedLevel();
    int ahead = ScrollViewContent->ChildCount();
    for (const Ref<Node>& tile : ScrollViewContent->Children()) {
        // Counts down to 0 at the last child, which is the current level. With 5 tiles and saved
        // level 7 the tiles read 11, 10, 9, 8, 7.
        --ahead;
        tile->Get<KaiShiLevelRoot>()->SetLevel(SaturatingAdd(current, ahead), ahead > 0);
    }
}

void KaiShiPanel::OnKaishiClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (go == playBtn->Host())
        PlayBtnFun();
    else if (go == SettingBtn->Host())
        mainUi->ShowSetting();
    else if (go == ShengJiBtn->Host())
        mainUi->ShowShengJi(false);
    else if (go == chengJiuBtn->Host())
        mainUi->ShowChengJiu();
}

void KaiShiPanel::PlayBtnFun() {
    // Reads the saved level again rather than taking it from a tile.
    SceneController::instance().LoadScene(GameData::instance().SavedLevel(), false);
}

void KaiShiPanel::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo).Add("playBtn", playBtn).Add("ScrollViewContent", ScrollViewContent);
    fields.Add("SettingBtn", SettingBtn).Add("ShengJiBtn", ShengJiBtn).Add("chengJiuBtn", chengJiuBtn);
    fields.Add("ShengJiHongDian", ShengJiHongDian).Add("chengJiuHongDian", chengJiuHongDian);
}
