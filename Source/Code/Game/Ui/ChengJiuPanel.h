#pragma once

#include "Engine/Ui/Controls.h"
#include "Source/Code/Frame/UiEvents/UIEventListener.h"

class MainUi;

/// The achievements that are not yet claimed, the complete ones first.
class ChengJiuPanel final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Node> rootGo;
    Ref<Button> closeBtn;
    Ref<Node> ScrollRectContentRoot;
    /// The template of a row.
    Ref<Node> ScrollRectModel;

    void Init(Ref<MainUi> _mainUi);
    /// Rebuilds the list, shown or not. Returns whether there is something to claim.
    bool ShowChengJiu();
    void OnChengJiuClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);

    void ListFields(FieldList& fields) override;
};
