#pragma once

#include "Engine/Ui/Controls.h"
#include "Source/Code/Prelude.h"

#include <any>

class MainUi;

/// The start screen: the play button, the strip of coming levels, and the ways to the overlays.
class KaiShiPanel final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Node> rootGo;
    Ref<Button> playBtn;
    /// Each child is a KaiShiLevelRoot; the last one shows the current level.
    Ref<Node> ScrollViewContent;
    /// Settings, upgrades and achievements, and the red dots of the last two.
    Ref<Button> SettingBtn, ShengJiBtn, chengJiuBtn;
    Ref<Node> ShengJiHongDian, chengJiuHongDian;

    void Init(Ref<MainUi> _mainUi);
    /// Refills the level strip.
    void ShowKaiShi();
    void OnKaishiClickBtn(Ref<Node> go, const PointerEvent& eventData = {}, const std::any& parameter = {});
    /// Starts the saved level.
    void PlayBtnFun();

    void ListFields(FieldList& fields) override;
};
