#include "Tests/Playtest/Shopper.h"

#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/GameData/Price.h"
#include "Source/Code/Game/Ui/ChengJiuInfo.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Source/ceshi.h"

#include <algorithm>

namespace Playtest {
namespace {

/// Long enough for a screen to have popped in, or for a list to have closed its gap.
constexpr float kSettleSeconds = 0.6f;
/// The hero goes into every level, and each type of gun into every third.
constexpr float kShareOfOneGun = 1.0f / 3;

/// One list of a shop, and the way to it.
struct Shelf {
    const Inventory* stock;
    Ref<ShopPanel> shop;
    Ref<MenuInfo> tab;
    /// Null for the heroes.
    Ref<Node> gunTab;
};

/// What one payment gives: a new item, or the next level of the equipped one.
struct Offer {
    Shelf shelf;
    ItemState item;
    /// The growth in damage or health for each coin.
    float worth = 0;
};

/// Tries both shops' tabs, to see which have opened so far.
std::vector<Shelf> Browse(Finger& finger) {
    const MainUi& hub = Hub();
    const auto opens = [&finger](const MenuInfo& tab, const ShopPanel& shop) {
        finger.Tap(tab.Host());
        return shop.rootGo->IsActiveInHierarchy();
    };
    const Ref<WuQiPanel> guns = hub.wuQiPanel;
    std::vector<Shelf> shelves;
    if (opens(*hub.wuQiMenuInfo, *guns))
        shelves = {{Inventory::Guns(GameConfig::qiangType_shouQiang), guns, hub.wuQiMenuInfo, guns->shouQiangMenu},
                   {Inventory::Guns(GameConfig::qiangType_jiQiang), guns, hub.wuQiMenuInfo, guns->jiQiangMenu},
                   {Inventory::Guns(GameConfig::qiangType_juJiQiang), guns, hub.wuQiMenuInfo, guns->juJiQiangMenu}};
    if (opens(*hub.jueSeMenuInfo, *hub.renWuPanel))
        shelves.push_back({&Inventory::Heroes(), hub.renWuPanel, hub.jueSeMenuInfo, nullptr});
    return shelves;
}

float Strength(const Inventory& stock, ItemState item) {
    const ItemJsonData& row = *stock.Row(item.id);
    const auto* gun = dynamic_cast<const QiangJsonData*>(&row);
    return float(gun ? gun->DamageAt(item.level) : dynamic_cast<const RenWuJsonData&>(row).HealthAt(item.level));
}

/// Nothing unless the entry's next step is on sale, within the player's means and better than what is equipped.
std::optional<Offer> Weigh(const Shelf& shelf, ItemState entry) {
    const Inventory& stock = *shelf.stock;
    const ItemState equipped = stock.Equipped().value();
    if (entry.owned && (entry.id != equipped.id || entry.level == GameConfig::maxQiangLevel))
        return std::nullopt;
    const ItemJsonData& row = *stock.Row(entry.id);
    const int price = Price::Parse(entry.owned ? row.shengJi : row.gouMai).value().amount;
    const ItemState item{entry.id, entry.owned ? entry.level + 1 : 1, true};
    const float growth = Strength(stock, item) / Strength(stock, equipped) - 1;
    if (price > Shopper::Coins() || growth <= 0)
        return std::nullopt;
    return Offer{shelf, item, (shelf.gunTab ? kShareOfOneGun : 1) * growth / float(price)};
}

std::optional<Offer> BestOffer(const std::vector<Shelf>& shelves) {
    std::optional<Offer> best;
    for (const Shelf& shelf : shelves)
        for (const ItemState entry : shelf.stock->Entries())
            if (const auto offer = Weigh(shelf, entry); offer && (!best || offer->worth > best->worth))
                best = offer;
    return best;
}

Ref<ChengJiuInfo> FirstClaimable() {
    for (const Ref<Node>& row : Hub().chengJiuPanel->ScrollRectContentRoot->Children())
        if (row->IsActive() && row->Get<ChengJiuInfo>()->isCanLingQu)
            return row->Get<ChengJiuInfo>();
    return nullptr;
}

} // namespace

int Shopper::Coins() {
    return GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi);
}

void Shopper::ClaimAchievements() {
    const MainUi& hub = Hub();
    m_run.Wait(kSettleSeconds);
    if (!hub.kaishiInfo->chengJiuHongDian->IsActive())
        return;
    m_finger.Tap(hub.kaishiInfo->chengJiuBtn->Host());
    m_run.Wait(kSettleSeconds);
    while (const Ref<ChengJiuInfo> row = FirstClaimable()) {
        const int before = Coins();
        m_finger.Tap(row->button->Host());
        m_run.Await("an achievement to pay", [before] { return Coins() > before; });
        m_run.Wait(kSettleSeconds);
    }
    m_finger.Tap(hub.chengJiuPanel->closeBtn->Host());
}

std::vector<ItemState> Shopper::Spend() {
    const std::vector<Shelf> shelves = Browse(m_finger);
    std::vector<ItemState> bought;
    while (const std::optional<Offer> offer = BestOffer(shelves)) {
        const Shelf& shelf = offer->shelf;
        const ShopPanel& shop = *shelf.shop;
        m_finger.Tap(shelf.tab->Host());
        if (shelf.gunTab)
            m_finger.Tap(*shelf.gunTab);
        const auto& tiles = shop.wuQiItemInfoList;
        const auto isWanted = [&offer](const Ref<ShopItem>& tile) { return tile->id == offer->item.id; };
        m_finger.Tap(tiles.at(std::ranges::find_if(tiles, isWanted) - tiles.begin())->Host());
        m_finger.Tap((shop.info->isHave ? shop.WeaponUpgradeButton : shop.buyButton)->Host());
        m_run.Await("the purchase to be equipped", [&] { return shelf.stock->Equipped() == offer->item; });
        bought.push_back(offer->item);
    }
    m_finger.Tap(Hub().shouYeMenuInfo->Host());
    return bought;
}

} // namespace Playtest
