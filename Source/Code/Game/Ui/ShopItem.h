#pragma once

#include "Engine/Ui/Controls.h"
#include "Source/Code/Frame/UiEvents/UIEventListener.h"
#include "Source/Code/Game/GameData/Inventory.h"

class ShopPanel;

/// One tile of a shop: a gun or a hero.
class ShopItem : public Component {
public:
    Ref<Image> iconImage;
    /// The marks for selected, equipped and not owned.
    Ref<Node> selectImage;
    Ref<Node> useImage;
    Ref<Node> lockImage;
    Ref<Text> tt;
    /// The price, shown until it is owned.
    Ref<Node> gouMaiRoot;
    Ref<Image> gouMaiQianImage;
    Ref<Image> gouMaiJinZhuanImage;
    Ref<Text> gouMaiText;
    /// The level, shown from then on.
    Ref<Node> dengJiRoot;
    Ref<Text> dengJiText;

    Ref<ShopPanel> wuQiPanel;
    /// The position of its entry in the ownership text.
    int index = 0;
    int id = 0;
    int level = 1;
    bool isHave = false;
    /// What is equipped of its kind.
    int useQiangId = 0;
    int useQiangLevel = 0;
    /// The prices of buying and of upgrading.
    std::string gouMaiType;
    int gouMaiCount = 0;
    std::string shengJiType;
    int shengJiCount = 0;

    /// The item must have a row in the panel's inventory. Returns whether it is the equipped one.
    bool Init(int _index, Ref<ShopPanel> _wuQiPanel, ItemState item, std::optional<ItemState> equipped);
    void SetSelectImage(bool isShow) { selectImage->SetActive(isShow); }
    void SetUseImage(bool isShow) { useImage->SetActive(isShow); }
    bool IsEquipped() const { return id == useQiangId; }
    bool IsMaxLevel() const;
    /// The level as a number, or "Max".
    std::string LevelLabel() const;

    void ListFields(FieldList& fields) override;

private:
    void ShowPrice();
    void OnClick(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
};

class WuQiItemInfo final : public ShopItem {};
class RenWuItemInfo final : public ShopItem {};
