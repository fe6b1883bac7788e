/*
 * Runs the part of a shop that does not depend on what is sold. ListStock turns the inventory into
 * tiles and ends in ItemClick, which keeps the selected tile in `info` and updates the buttons,
 * the figures and the preview from it. The action buttons work on `info` too, and finish with the
 * subclass's Refresh, which starts the cycle again. The subclass supplies the inventory through
 * Stock and the details that differ.
 */
#include "Source/Code/Game/Ui/ShopPanel.h"

#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/GameData/Price.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/StatText.h"
#include "Source/Code/Utils/GameUtils.h"

namespace {

constexpr float kBarSeconds = 0.1f;

// The running tween is killed first, or two of them would write the same slider. The division is
// done in floats: 12 of 48 moves the bar to 0.25.
void SlideTo(Slider& slider, int value, int fullBar) {
    Tweens::Kill(slider);
    Tweens::To(Ref(slider), &Slider::value, float(value) / float(fullBar), kBarSeconds);
}

} // namespace

void ShopPanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    rootGo = Host();
    for (const Ref<Button>& button : {WeaponUpgradeButton, buyButton, EquipButton})
        BindClick(button->Host());
}

void ShopPanel::ItemClick(Ref<ShopItem> _info) {
    info = _info;
    for (const Ref<ShopItem>& tile : wuQiItemInfoList)
        tile->SetSelectImage(tile == info);

    // At most one button shows: buy for an item not owned, equip for one owned but not in use,
    // upgrade for the equipped one. At the maximum level none is left, and the cost area goes too.
    const bool offersUpgrade = info->isHave && info->IsEquipped() && !info->IsMaxLevel();
    WeaponUpgradeButton->Host().SetActive(offersUpgrade);
    buyButton->Host().SetActive(!info->isHave);
    EquipButton->Host().SetActive(info->isHave && !info->IsEquipped());
    xiaoHaoRoot->SetActive(offersUpgrade || !info->isHave);

    const ItemJsonData& row = *Stock().Row(info->id);
    nameText->text = ToText(info->id);
    ShowDetails(row);
    ShowPreview(row);
}

void ShopPanel::OnWuQiClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (!info)
        return;
    if (go == WeaponUpgradeButton->Host())
        Upgrade();
    else if (go == buyButton->Host())
        Buy();
    else if (go == EquipButton->Host())
        Equip();
}

// False as well when nothing is equipped or the equipped item has no row. A balance equal to the
// price is enough.
bool ShopPanel::CanUpgrade(const Inventory& inventory) {
    const std::optional<ItemState> item = inventory.Equipped();
    const ItemJsonData* row = item ? inventory.Row(item->id) : nullptr;
    if (!row || item->level >= GameConfig::maxQiangLevel)
        return false;
    const Price price = Price::Parse(row->shengJi).value();
    return GameData::instance().GetHuoBi(price.currency) >= price.amount;
}

void ShopPanel::BindClick(Ref<Node> go) {
    UIEventListener::GetPointer(go)->onClick = {this, &ShopPanel::OnWuQiClickBtn};
}

void ShopPanel::ListStock() {
    wuQiItemInfoList.clear();
    itemContentRoot->DestroyChildren();

    const std::vector<ItemState> entries = Stock().Entries();
    Ref<ShopItem> selected;
    // The tile gets the position in the entries, not in the list of tiles: if entry 1 of three has
    // no row, the tiles carry 0 and 2.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!Stock().Row(entries[i].id))
            continue;
        const Ref<ShopItem> tile = itemModel->Clone()->Get<ShopItem>();
        // Init has to stand before the ||, where it runs for every tile. The first tile is the
        // fallback, and the equipped one replaces it when it comes later.
        if (tile->Init(int(i), this, entries[i], Stock().Equipped()) || !selected)
            selected = tile;
        wuQiItemInfoList.push_back(tile);
        GameUtils::SetParent(tile->Host(), itemContentRoot);
    }
    if (selected)
        ItemClick(selected);
    else
        qiangRoot->DestroyChildren();
}

void ShopPanel::ShowLevel(Text& levelText, Slider& levelSlider, Text& priceText) {
    levelText.text = info->LevelLabel();
    SlideTo(levelSlider, info->level, GameConfig::maxQiangLevel);

    priceText.text = ToText(info->isHave ? info->shengJiCount : info->gouMaiCount);
    const bool inCoins = (info->isHave ? info->shengJiType : info->gouMaiType) == GameConfig::huoBI_jinBi;
    qianImage->Host().SetActive(inCoins);
    jinZhuanImage->Host().SetActive(!inCoins);
}

// With 136 equipped and 148 a level higher, the equipped tile reads "136>148" with the bar at 136,
// or just "136" at the maximum level. Another tile worth 120 reads "136>120" with the bar at 120.
void ShopPanel::ShowStat(Text& text, Slider& slider, int fullBar, int current, int upgraded, int own) const {
    if (info->IsEquipped())
        text.text = info->IsMaxLevel() ? ToText(current) : StatChangeText(current, upgraded);
    else
        text.text = StatChangeText(current, own);
    SlideTo(slider, info->IsEquipped() ? current : own, fullBar);
}

void ShopPanel::ShowPreview(const ItemJsonData& row) {
    // Cleared before the spawn, so a model that fails to load leaves an empty preview and not the
    // previous item.
    qiangRoot->DestroyChildren();
    const Ref<Node> model = Resources::Spawn(row.path);
    if (!model)
        return;
    GameUtils::SetParent(model, qiangRoot);
    model->SetLocalAngles({GameUtils::GetIntFromString(row.rotationX), 0, 0});
    model->SetLocalScale(Vec3(float(GameUtils::GetIntFromString(row.scale))));
    PreparePreview(*model);
    // Last, so that it includes the gun that a hero is given.
    GameUtils::SetLayer(model, int(SpriteLayerEnum::UI));
}

void ShopPanel::Upgrade() {
    if (info->IsMaxLevel() || info->useQiangLevel >= GameConfig::maxQiangLevel)
        Log::Error("当前已经最大等级");
    else
        Acquire({info->id, info->level + 1, true}, info->shengJiType, info->shengJiCount, "升级金币不足");
}

void ShopPanel::Buy() {
    Acquire({info->id, 1, true}, info->gouMaiType, info->gouMaiCount, "购买金币不足");
}

void ShopPanel::Equip() {
    Stock().Equip({info->id, info->level, true});
    Refresh();
}

// With 500 in hand a price of 500 passes and leaves 0. The new balance is set before Refresh,
// because the upgrade check reads it. Refresh also has to come last because `currency` refers to a
// string inside the selected tile, and rebuilding the list destroys that tile.
void ShopPanel::Acquire(ItemState item, const std::string& currency, int amount, std::string_view refusal) {
    const int balance = GameData::instance().GetHuoBi(currency);
    if (balance < amount) {
        Log::Error(refusal);
        return;
    }
    Stock().Store(item);
    Log::Error("replacedStr=", Stock().OwnershipText());
    Stock().Equip(item);
    GameData::instance().SetHuoBi(currency, balance - amount);
    mainUi->UpdateJinbiText();
    Refresh();
}

void ShopPanel::ListFields(FieldList& fields) {
    fields.Add("itemContentRoot", itemContentRoot)
        .Add("itemModel", itemModel)
        .Add("qiangRoot", qiangRoot)
        .Add("nameText", nameText)
        .Add("xiaoHaoRoot", xiaoHaoRoot)
        .Add("qianImage", qianImage)
        .Add("jinZhuanImage", jinZhuanImage)
        .Add("WeaponUpgradeButton", WeaponUpgradeButton)
        .Add("buyButton", buyButton)
        .Add("EquipButton", EquipButton);
}
