#pragma once

#include "Source/Code/Game/Ui/ShopPanel.h"

#include <array>

/// The weapon list, with a tab for each gun type.
class WuQiPanel final : public ShopPanel {
public:
    /// Each tab has the children "FocusTab" and "chengJiuRedImage".
    Ref<Node> shouQiangMenu;
    Ref<Node> jiQiangMenu;
    Ref<Node> juJiQiangMenu;
    Ref<Text> titleText;
    Ref<Image> shouQiangImage;
    Ref<Image> jiQiangImage;
    Ref<Image> juJiQiangImage;
    Ref<Text> DamageText;
    Ref<Slider> DamageSlider;
    Ref<Text> AmmoText;
    Ref<Slider> AmmoSlider;
    Ref<Text> WeaponLevelText;
    Ref<Text> WeaponLevelQianText;
    Ref<Slider> WeaponLevelSlider;

    /// The tab clicked last.
    Ref<Node> menuClickGo;

    void Init(Ref<MainUi> _mainUi) override;
    /// Opens on the assault rifles.
    void ShowWuQi();
    /// Refreshes the red dots of the tabs and of the bottom menu.
    void ShowRed();
    void SetMenu(const std::string& type);
    void OnWuQiClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter) override;
    const Inventory& Stock() const override;

    void ListFields(FieldList& fields) override;

private:
    struct Tab {
        Ref<Node> menu;
        Ref<Image> picture;
        const std::string& type;
    };

    std::array<Tab, 3> Tabs() const;
    void OpenTab(const Tab& opened);
    void PreparePreview(Node& model) override;
    void ShowDetails(const ItemJsonData& row) override;
    void Refresh() override;
};
