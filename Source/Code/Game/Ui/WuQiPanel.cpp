/*
 * Adds gun types to the shared shop panel, one tab for each. Clicks on tabs and on action buttons
 * arrive in OnWuQiClickBtn, which opens a tab itself and leaves the rest to the base class.
 * Opening a tab sets menuType, which decides what Stock returns, and then lists that stock. After
 * a purchase, an upgrade or an equip, Refresh replays the last tab click, so the same path redraws
 * the panel.
 */
#include "Source/Code/Game/Ui/WuQiPanel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"

#include <stdexcept>

namespace {

// The values at which the bars are full: a damage of 481 fills half of its bar.
constexpr int kFullDamageBar = 962;
constexpr int kFullAmmoBar = 48;

} // namespace

void WuQiPanel::Init(Ref<MainUi> _mainUi) {
    ShopPanel::Init(_mainUi);
    for (const Tab& tab : Tabs())
        BindClick(tab.menu);
}

// Goes through the click handler, so the red dots are refreshed and menuClickGo is set as for a
// real click.
void WuQiPanel::ShowWuQi() {
    OnWuQiClickBtn(jiQiangMenu, {}, {});
}

void WuQiPanel::ShowRed() {
    bool anyLit = false;
    for (const Tab& tab : Tabs()) {
        const bool isLit = CanUpgrade(*Inventory::Guns(tab.type));
        tab.menu->FindChild("chengJiuRedImage")->SetActive(isLit);
        anyLit = anyLit || isLit;
    }
    mainUi->wuQiMenuInfo->red->Host().SetActive(anyLit);
}

void WuQiPanel::SetMenu(const std::string& type) {
    menuType = type;
    ListStock();
}

void WuQiPanel::OnWuQiClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter) {
    ShowRed();
    for (const Tab& tab : Tabs())
        if (go == tab.menu)
            return OpenTab(tab);
    ShopPanel::OnWuQiClickBtn(go, eventData, parameter);
}

// menuType selects the stock, so SetMenu must have run with a known gun type before anything lists
// or shows items.
const Inventory& WuQiPanel::Stock() const {
    const Inventory* guns = Inventory::Guns(menuType);
    if (!guns)
        throw std::logic_error("\"" + menuType + "\" is no gun type");
    return *guns;
}

// Tab holds its type by reference, so what is given here must be a std::string that outlives the
// tab, not a literal.
std::array<WuQiPanel::Tab, 3> WuQiPanel::Tabs() const {
    return {{
        {juJiQiangMenu, juJiQiangImage, GameConfig::qiangType_juJiQiang},
        {jiQiangMenu, jiQiangImage, GameConfig::qiangType_jiQiang},
        {shouQiangMenu, shouQiangImage, GameConfig::qiangType_shouQiang},
    }};
}

void WuQiPanel::OpenTab(const Tab& opened) {
    // Kept for Refresh, which needs a tab to return to after an action.
    menuClickGo = opened.menu;
    for (const Tab& tab : Tabs()) {
        tab.menu->FindChild("FocusTab")->SetActive(tab.menu == opened.menu);
        tab.picture->Host().SetActive(tab.menu == opened.menu);
    }
    SetMenu(opened.type);
}

void WuQiPanel::PreparePreview(Node& model) {
    // The first child is the gun itself, posed for a hand; below it hang the muzzle and its effects.
    const Ref<Node> body = model.Child(0);
    if (!body)
        return;
    GameUtils::SetParent(body, model);
    // Switching off the direct children hides everything below them as well.
    for (const auto& part : body->ChildList())
        part->SetActive(false);
}

void WuQiPanel::ShowDetails(const ItemJsonData& row) {
    // The cast throws std::bad_cast if the row is not a gun's.
    const auto& gun = dynamic_cast<const QiangJsonData&>(row);
    const GameData& data = GameData::instance();
    ShowLevel(*WeaponLevelText, *WeaponLevelSlider, *WeaponLevelQianText);
    // The first two values belong to the equipped gun, now and one level up; the last is the
    // selected gun's at its own level.
    ShowStat(*DamageText, *DamageSlider, kFullDamageBar, data.GetDamage(menuType), data.GetDamage(menuType, 1),
             gun.DamageAt(info->level));
    ShowStat(*AmmoText, *AmmoSlider, kFullAmmoBar, data.GetAmmo(menuType), data.GetAmmo(menuType, 1),
             gun.AmmoAt(info->level));
}

void WuQiPanel::Refresh() {
    OnWuQiClickBtn(menuClickGo, {}, {});
}

void WuQiPanel::ListFields(FieldList& fields) {
    ShopPanel::ListFields(fields);
    fields.Add("shouQiangMenu", shouQiangMenu)
        .Add("jiQiangMenu", jiQiangMenu)
        .Add("juJiQiangMenu", juJiQiangMenu)
        .Add("titleText", titleText)
        .Add("shouQiangImage", shouQiangImage)
        .Add("jiQiangImage", jiQiangImage)
        .Add("juJiQiangImage", juJiQiangImage)
        .Add("DamageText", DamageText)
        .Add("DamageSlider", DamageSlider)
        .Add("AmmoText", AmmoText)
        .Add("AmmoSlider", AmmoSlider)
        .Add("WeaponLevelText", WeaponLevelText)
        .Add("WeaponLevelQianText", WeaponLevelQianText)
        .Add("WeaponLevelSlider", WeaponLevelSlider);
}
