/*
 * Shows, changes and applies the sound and vibration settings. A click only writes the saved flag
 * and then calls the matching refresh, which reads it back, sets the buttons and passes the value
 * on. The save thus stays the one source for both the buttons and the effect.
 */
#include "Source/Code/Game/Ui/SettingPanel.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/GameData/GameData.h"

namespace {

/// Shows the button that stands for the saved setting, and returns the setting.
bool ShowSwitch(std::string_view key, Node& on, Node& off) {
    // A setting that was never saved counts as on.
    const bool isOn = SaveStore::LoadFlag(key, true);
    on.SetActive(isOn);
    off.SetActive(!isOn);
    return isOn;
}

} // namespace

void SettingPanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    // The explicit Ref gives the list one element type, since closeBtn is a button and the others
    // are nodes.
    for (const Ref<Node>& go : {Ref(closeBtn->Host()), shengYinKai, shengYinGuan, zhenDongKai, zhenDongGuan})
        UIEventListener::GetPointer(go)->onClick = {this, &SettingPanel::OnSettingClickBtn};
    ShowSetting();
}

void SettingPanel::ShowSetting() {
    RefreshShengyinBtn();
    RefreshZhendongBtn();
}

void SettingPanel::RefreshShengyinBtn() {
    const bool isOn = ShowSwitch(EDATA::ShengYin_System, *shengYinKai, *shengYinGuan);
    // The listener's volume mutes or restores the sound as a whole, while isAudio keeps the
    // setting for other code to read.
    Audio::SetListenerVolume(isOn ? 1 : 0);
    GameData::instance().isAudio = isOn;
}

void SettingPanel::RefreshZhendongBtn() {
    GameData::instance().isZhenDong = ShowSwitch(EDATA::ZhenDong_System, *zhenDongKai, *zhenDongGuan);
}

void SettingPanel::OnSettingClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (go == closeBtn->Host()) {
        Host().SetActive(false);
    } else if (go == shengYinKai || go == shengYinGuan) {
        // The visible button stands for the present state, so a click asks for the opposite:
        // shengYinGuan shows while sound is off, and clicking it saves true.
        SaveStore::SaveFlag(EDATA::ShengYin_System, go == shengYinGuan);
        RefreshShengyinBtn();
    } else if (go == zhenDongKai || go == zhenDongGuan) {
        SaveStore::SaveFlag(EDATA::ZhenDong_System, go == zhenDongGuan);
        RefreshZhendongBtn();
    }
}

void SettingPanel::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo)
        .Add("closeBtn", closeBtn)
        .Add("shengYinKai", shengYinKai)
        .Add("shengYinGuan", shengYinGuan)
        .Add("zhenDongKai", zhenDongKai)
        .Add("zhenDongGuan", zhenDongGuan);
}
