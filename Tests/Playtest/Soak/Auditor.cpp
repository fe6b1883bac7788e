/*
 * Compares the save before and after each frame and demands a cause for every difference it looks
 * at. Check moves the two snapshots on, then runs CheckLevels, CheckResults and CheckCoins. Their
 * order matters: the first marks results as due, the second uses that mark and works out the pay,
 * and the third matches that pay against the coins. Broken rules and counted events go to the
 * shared Findings.
 */
#include "Tests/Playtest/Soak/Auditor.h"

#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/Inventory.h"
#include "Source/Code/Game/GameData/Price.h"
#include "Source/Code/Game/Ui/JieSuanPanel.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

#include <algorithm>
#include <utility>

namespace Playtest {
namespace {

constexpr int kCoinsPerKill = 3;
constexpr int kCoinsPerHeadshot = 4;
constexpr int kMaxRankPoints = 15;
constexpr int kFirstUpgradePrice = 100;
constexpr int kUpgradePriceStep = 10;

// Prices that do not parse or are in another currency add nothing, so only coins are counted.
int CoinsIn(const std::string& prices) {
    int coins = 0;
    for (const std::string& text : Split(prices, ','))
        if (const std::optional<Price> price = Price::Parse(text); price && price->currency == GameConfig::huoBI_jinBi)
            coins += price->amount;
    return coins;
}

const ItemJsonData* RowOf(int id) {
    if (const ItemJsonData* gun = JsonManager::instance().GetJson<QiangJsonData>(id))
        return gun;
    return JsonManager::instance().GetJson<RenWuJsonData>(id);
}

/// Empty unless the whole text is well formed. The game's own reader forgives, so it would hide a slip.
std::vector<ItemState> ReadOwnership(const std::string& text) {
    std::vector<ItemState> items;
    for (const std::string& entry : Split(text, '#')) {
        const std::vector<std::string> cells = Split(entry, '_');
        if (cells.size() != 3)
            return {};
        const ItemState item{ParseInt(cells[0]).value_or(0), ParseInt(cells[1]).value_or(0), cells[2] == "1"};
        // Rebuilding the entry from its parsed values exposes what parsing would smooth over: a
        // last cell of "2" reads as not owned, comes back as "0" and no longer matches.
        if (entry != Concat(item.id, '_', item.level, '_', int(item.owned)) || !RowOf(item.id) || item.level < 1 ||
            item.level > GameConfig::maxQiangLevel)
            return {};
        items.push_back(item);
    }
    return items;
}

} // namespace

// m_before can stay unset here, because the first Check fills it from m_now before anything is
// compared.
Auditor::Auditor(Findings& findings) : m_findings(findings), m_now(Progress::Saved()) {}

void Auditor::Check() {
    const Ref<SceneData> level = SceneData::Current();
    const bool showsResults = Hub().jiesuanInfo->rootGo->IsActiveInHierarchy();
    m_before = std::exchange(m_now, Progress::Saved());

    CheckLevels();
    CheckResults(showsResults && !m_showedResults);
    if (m_now != m_before)
        CheckCoins();
    // This follows CheckCoins, so pay that arrives in the very frame in which the results close
    // still counts. Nothing due, or a pay of 0, passes.
    if (!showsResults)
        m_findings.Require(std::exchange(m_payDue, std::nullopt).value_or(0) == 0, "the results pay before they close");

    // Stored last, since the checks above need the values of the frame before.
    m_showedResults = showsResults;
    m_kills = level ? level->dieCount : 0;
    m_headshots = level ? level->baoTouCount : 0;
}

void Auditor::CheckLevels() {
    const Ref<SceneData> level = SceneData::Current();
    // Comparing with the remembered level makes this true once for each level, however many frames
    // it stays decided.
    const bool isJustDecided = level && level->IsDecided() && level != m_decidedLevel;
    const bool isJustWon = isJustDecided && level->isTongguan;
    if (isJustDecided) {
        m_decidedLevel = level;
        m_areResultsDue = true;
        m_findings.Count(isJustWon ? "wins" : "losses");
    }
    m_findings.Require(Change(EDATA::Level) == int(isJustWon && !level->IsRoguelike()) &&
                           Change(EDATA::RoguelikeLevel) == int(isJustWon && level->IsRoguelike()),
                       "the saved level goes up by one with a win, and at no other time");
    if (Change(EDATA::RoguelikeLevel) != 0)
        m_findings.Require(m_now.numbers.at(EDATA::RoguelikeLevel_layer) == 1, "a roguelike level begins at wave 1");
    if (Change(EDATA::ShengYin_System) != 0 || Change(EDATA::ZhenDong_System) != 0)
        m_findings.Count("settings");
}

void Auditor::CheckResults(bool haveOpened) {
    const int kills = Change(EDATA::killEnemiesCount);
    const int headshots = Change(EDATA::headshotsEnemiesCount);
    const int points = Change(EDATA::RankJiFen);
    // A better rank is a lower number: going from 50 to 47 is a climb of 3.
    const int climb = -Change(EDATA::RankPaiMing);
    // Opening uses up the mark that CheckLevels set, so opening twice for one level breaks the
    // rule. While no decided level is held, no results may be due either.
    if (haveOpened || !m_decidedLevel)
        m_findings.Require(std::exchange(m_areResultsDue, false) == haveOpened,
                           "a decided level shows its results once");
    if (!haveOpened) {
        m_findings.Require(kills == 0 && headshots == 0 && points == 0 && climb == 0,
                           "the totals and the rank change only when the results open");
        return;
    }

    // Someone may still die in this frame, before the results open or after.
    const SceneData& level = *SceneData::Current();
    // With 20 kills after the last frame and 22 now, the total may rise by 20, 21 or 22, and the
    // points by 15.
    m_findings.Require(kills >= m_kills && kills <= level.dieCount && headshots >= m_headshots &&
                           headshots <= level.baoTouCount && points == std::min(kills, kMaxRankPoints),
                       "the results add the level's kills, headshots and points to the totals");
    m_findings.Require(climb >= 0 && m_now.numbers.at(EDATA::RankPaiMing) >= 1, "the rank climbs, to 1 at best");
    // 21 kills and 5 headshots are worth 63 + 20 = 83 coins, or 41 in a roguelike level, as the
    // division rounds down.
    m_payDue = (kills * kCoinsPerKill + headshots * kCoinsPerHeadshot) / (level.IsRoguelike() ? 2 : 1);
}

void Auditor::CheckCoins() {
    int spent = UpgradesBought();
    for (const auto& [ownership, equipped] : {std::pair(EDATA::juJiQiangAll_Level, EDATA::JuJiQiang_Use_Id_Level),
                                              std::pair(EDATA::jiQiangAll_Level, EDATA::JiQiang_Use_Id_Level),
                                              std::pair(EDATA::shouQiangAll_Level, EDATA::ShouQiang_Use_Id_Level),
                                              std::pair(EDATA::renWu_All_Level, EDATA::renWu_Use_Id_Level)})
        spent += ItemsBought(ownership, equipped);

    // Adding back what was spent and taking off rewards leaves the payout. If coins fall from 500
    // to 480 while an upgrade for 100 is bought, 80 was paid.
    const int paid = Change(EDATA::Jinbi) + spent - RewardsClaimed();
    // With no payout, the sum due is kept for a later frame. A payout clears it, so a second one
    // meets an empty optional and breaks the rule.
    if (paid != 0)
        m_findings.Require(paid == std::exchange(m_payDue, std::nullopt), "coins change only by a payout or a price");
    m_findings.Require(m_now.numbers.at(EDATA::Jinbi) >= 0, "the player is never in debt");
}

int Auditor::ItemsBought(std::string_view ownershipKey, std::string_view equippedKey) {
    const std::vector<ItemState> before = ReadOwnership(m_before.texts.at(ownershipKey));
    const std::vector<ItemState> now = ReadOwnership(m_now.texts.at(ownershipKey));
    // The same ids in the same order let the loop below pair entries by index. A malformed text
    // reads as empty and fails here.
    const bool listsTheSame = !now.empty() && std::ranges::equal(before, now, {}, &ItemState::id, &ItemState::id);
    m_findings.Require(listsTheSame, "an ownership text is well formed and keeps its entries");
    if (!listsTheSame)
        return 0;
    const auto isEquipped = [&](ItemState item) {
        return item.owned && m_now.texts.at(equippedKey) == Concat(item.id, '_', item.level);
    };
    m_findings.Require(std::ranges::any_of(now, isEquipped), "what is equipped is owned, and at that level");

    int spent = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == before[i])
            continue;
        m_findings.Count("purchases");
        m_findings.Require(now[i].owned && now[i].level >= before[i].level, "an item is never lost or set back");
        const ItemJsonData& row = *RowOf(now[i].id);
        // A first purchase costs gouMai, and each level gained costs shengJi: an owned item going
        // from level 2 to 4 costs shengJi twice.
        spent += (before[i].owned ? 0 : CoinsIn(row.gouMai)) + (now[i].level - before[i].level) * CoinsIn(row.shengJi);
    }
    return spent;
}

int Auditor::UpgradesBought() {
    int spent = 0;
    for (const std::string_view key :
         {EDATA::JueSe_Level, EDATA::ShouQiang_Level, EDATA::JuJiQiang_Level, EDATA::JiQiang_Level}) {
        m_findings.Require(Change(key) >= 0, "an upgrade is never lost");
        // Each step is priced by the level it starts from: going from 3 to 5 costs 120 + 130 =
        // 250.
        for (int level = m_before.numbers.at(key); level < m_now.numbers.at(key); ++level) {
            m_findings.Count("upgrades");
            spent += kFirstUpgradePrice + kUpgradePriceStep * (level - 1);
        }
    }
    return spent;
}

int Auditor::RewardsClaimed() {
    const std::string& claims = m_now.texts.at(EDATA::chengJiuLingQu);
    const std::string& earlier = m_before.texts.at(EDATA::chengJiuLingQu);
    if (claims == earlier)
        return 0;

    int rewards = 0;
    std::string wellFormed;
    for (const AchievementJsonData* row : JsonManager::instance().GetJsonAllList<AchievementJsonData>()) {
        // Each row takes two characters, so the length built so far is the index of this row's
        // mark: 4 for the third row. A text too short to reach it counts as unclaimed.
        const auto isClaimedIn = [cell = wellFormed.size()](const std::string& text) {
            return cell < text.size() && text[cell] == '1';
        };
        if (isClaimedIn(claims) && !isClaimedIn(earlier)) {
            m_findings.Count("claims");
            rewards += CoinsIn(row->reward);
        }
        // An earlier claim stays expected, so one that vanishes from the save makes the texts
        // differ.
        wellFormed += isClaimedIn(claims) || isClaimedIn(earlier) ? "1_" : "0_";
    }
    m_findings.Require(claims == wellFormed, "the claims text is well formed and keeps its claims");
    return rewards;
}

} // namespace Playtest
