#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Prelude.h"

#include <any>

class MainUi;

/// The screen from which the saved roguelike level is started.
class RoguelikePanel final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Button> playBtn;
    Ref<Text> levelText;
    /// The best wave reached, out of all.
    Ref<Text> jinDuText;
    Ref<Image> levelBgImage;
    /// Not used.
    Ref<Node> rootGo;

    void Init(Ref<MainUi> _mainUi);
    void ShowRoguelike();
    void PlayBtnFun();

    void ListFields(FieldList& fields) override;

private:
    void OnKaishiClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
};
