#pragma once

#include "Source/Code/Game/Ui/ShopItem.h"

class MainUi;

/// What the weapon and character lists share: tiles, a preview, and buying, upgrading and equipping. Every action saves
/// first and then rebuilds the list from the save.
class ShopPanel : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Node> rootGo;
    Ref<Node> itemContentRoot;
    Ref<Node> itemModel;
    /// The parent of the preview model.
    Ref<Node> qiangRoot;
    Ref<Text> nameText;
    /// The cost area, with its coin and gold-brick icons.
    Ref<Node> xiaoHaoRoot;
    Ref<Image> qianImage;
    Ref<Image> jinZhuanImage;
    Ref<Button> WeaponUpgradeButton;
    Ref<Button> buyButton;
    Ref<Button> EquipButton;

    std::vector<Ref<ShopItem>> wuQiItemInfoList;
    /// The selected tile.
    Ref<ShopItem> info;
    /// The gun type on show; empty for heroes.
    std::string menuType;

    virtual void Init(Ref<MainUi> _mainUi);
    /// Selects a tile and shows all about it.
    void ItemClick(Ref<ShopItem> _info);
    virtual void OnWuQiClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
    /// The items on show.
    virtual const Inventory& Stock() const = 0;

    void ListFields(FieldList& fields) override;

protected:
    /// Whether the equipped item can be upgraded with what the player has: the rule of every red dot.
    static bool CanUpgrade(const Inventory& inventory);

    void BindClick(Ref<Node> go);
    /// Rebuilds the tiles and selects the equipped one.
    void ListStock();
    void ShowLevel(Text& levelText, Slider& levelSlider, Text& priceText);
    /// Compares `current`, the equipped item's value, with its `upgraded` one, or with `own` while another is selected.
    void ShowStat(Text& text, Slider& slider, int fullBar, int current, int upgraded, int own) const;

private:
    virtual void PreparePreview(Node& model) = 0;
    virtual void ShowDetails(const ItemJsonData& row) = 0;
    /// After the save has changed.
    virtual void Refresh() = 0;

    void ShowPreview(const ItemJsonData& row);
    void Upgrade();
    void Buy();
    void Equip();
    /// Pays for the item, saves it as it is given and equips it; logs `refusal` instead when the money is short.
    void Acquire(ItemState item, const std::string& currency, int amount, std::string_view refusal);
};
