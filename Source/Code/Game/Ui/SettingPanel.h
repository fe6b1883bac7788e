#pragma once

#include "Engine/Ui/Controls.h"
#include "Source/Code/Frame/UiEvents/UIEventListener.h"

class MainUi;

/// The sound and vibration switches. Each is a pair of buttons, of which "Kai" shows while it is on and "Guan" while it
/// is off.
class SettingPanel final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Node> rootGo;
    Ref<Button> closeBtn;
    Ref<Node> shengYinKai;
    Ref<Node> shengYinGuan;
    Ref<Node> zhenDongKai;
    Ref<Node> zhenDongGuan;

    /// Also applies the saved settings, so that they hold from the start.
    void Init(Ref<MainUi> _mainUi);
    void ShowSetting();
    /// Each reads its saved setting, shows it and applies it.
    void RefreshShengyinBtn();
    void RefreshZhendongBtn();
    void OnSettingClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);

    void ListFields(FieldList& fields) override;
};
