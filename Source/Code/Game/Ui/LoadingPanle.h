#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Prelude.h"

class MainUi;

/// The loading screen. A load reports no progress, so the bar only creeps towards its end until the screen is closed.
class LoadingPanle final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Slider> slider;
    Ref<Text> sliderText;

    void Init(Ref<MainUi> _mainUi) { mainUi = _mainUi; }
    void ShowLoading();
    void Close();

    void ListFields(FieldList& fields) override;

private:
    void SetProgress(float value);
    void RefreshText();

    RandomStream m_headStarts;
};
