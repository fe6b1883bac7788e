/*
 * Fills one shop tile from an inventory entry and passes its clicks to the panel that made it.
 * Init copies the entry, the equipped item and the item's two prices into fields, then sets the
 * icon, the marks and either the level or the price from them. The panel reads the same fields
 * back when the tile is selected, so they describe the save as it was when the tile was built.
 */
#include "Source/Code/Game/Ui/ShopItem.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/Price.h"
#include "Source/Code/Game/Manager/IconManager.h"
#include "Source/Code/Game/Ui/ShopPanel.h"

namespace {

constexpr Color kOwned{1, 1, 1, 1};
constexpr Color kSilhouette{0, 0, 0, 1};

} // namespace

bool ShopItem::Init(int _index, Ref<ShopPanel> _wuQiPanel, ItemState item, std::optional<ItemState> equipped) {
    index = _index;
    wuQiPanel = _wuQiPanel;
    id = item.id;
    level = item.level;
    isHave = item.owned;
    // With nothing equipped this is -1, so IsEquipped is false for an id of 0 or more.
    useQiangId = equipped ? equipped->id : -1;
    useQiangLevel = equipped ? equipped->level : 0;

    const ItemJsonData& row = *wuQiPanel->Stock().Row(id);
    // Both prices are read whether or not the item is owned, since the panel later charges the one
    // that fits isHave.
    const Price purchase = Price::Parse(row.gouMai).value();
    const Price upgrade = Price::Parse(row.shengJi).value();
    gouMaiType = purchase.currency;
    gouMaiCount = purchase.amount;
    shengJiType = upgrade.currency;
    shengJiCount = upgrade.amount;

    tt->text = row.id;
    IconManager::instance().SetIcon(iconImage, row.iconPath);
    iconImage->color = isHave ? kOwned : kSilhouette;
    SetUseImage(IsEquipped());
    SetSelectImage(IsEquipped());
    lockImage->SetActive(!isHave);
    gouMaiRoot->SetActive(!isHave);
    dengJiRoot->SetActive(isHave);
    if (isHave)
        dengJiText->text = "LV " + LevelLabel();
    else
        ShowPrice();

    UIEventListener::GetPointer(Host(), Ref(this))->onClick = {this, &ShopItem::OnClick};
    return IsEquipped();
}

bool ShopItem::IsMaxLevel() const {
    return level >= GameConfig::maxQiangLevel;
}

std::string ShopItem::LevelLabel() const {
    return IsMaxLevel() ? "Max" : ToText(level);
}

// A currency other than these two leaves the icons and the text as the template has them.
void ShopItem::ShowPrice() {
    const bool inCoins = gouMaiType == GameConfig::huoBI_jinBi;
    if (!inCoins && gouMaiType != GameConfig::huoBI_jinZhuan)
        return;
    gouMaiQianImage->Host().SetActive(inCoins);
    gouMaiJinZhuanImage->Host().SetActive(!inCoins);
    gouMaiText->text = ToText(gouMaiCount);
}

void ShopItem::OnClick(Ref<Node>, const PointerEvent&, const std::any&) {
    wuQiPanel->ItemClick(this);
}

void ShopItem::ListFields(FieldList& fields) {
    fields.Add("iconImage", iconImage)
        .Add("selectImage", selectImage)
        .Add("useImage", useImage)
        .Add("lockImage", lockImage)
        .Add("tt", tt)
        .Add("gouMaiRoot", gouMaiRoot)
        .Add("gouMaiQianImage", gouMaiQianImage)
        .Add("gouMaiJinZhuanImage", gouMaiJinZhuanImage)
        .Add("gouMaiText", gouMaiText)
        .Add("dengJiRoot", dengJiRoot)
        .Add("dengJiText", dengJiText);
}
