#pragma once

#include "Source/Code/Game/Ui/RoguelikeXuanZeInfoPanel.h"

#include <any>

class MainUi;

/// The perk choice, during which game time stands still.
class RoguelikeXuanZePanel final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Node> rootGo;
    Ref<RoguelikeXuanZeInfoPanel> info1, info2, info3;
    /// Covers the cards once one is picked.
    Ref<Node> touMingDangBan;
    /// The picked card's description, shown as a tip when the game goes on.
    std::string tipsStr;

    void Init(Ref<MainUi> _mainUi);
    void ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2, const std::string& id3);

    void ListFields(FieldList& fields) override;

private:
    /// `parameter` is the card.
    void OnRoguelikeXuanZeClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
    void Close();
};
