/*
 * Keeps the items of each kind in two saved texts and checks them against the tables. Reading is
 * strict: ParseEntry accepts only the form that Save writes, and Entries drops the rest. SetUp
 * must run after the tables have loaded, since it builds the starting entries from them and then
 * either writes both texts or repairs them. Equip and Store write one text each, so a change to
 * the equipped item's level needs both calls.
 */
#include "Source/Code/Game/GameData/Inventory.h"

#include "Engine/Save/SaveStore.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/GameData/Price.h"

#include <algorithm>

namespace {

// Saved ids have a fixed width: "301" can be a gun and "3" a hero, but not the other way round.
constexpr std::size_t kGunIdWidth = 3;
constexpr std::size_t kHeroIdWidth = 1;

std::vector<ItemState>::iterator FindItem(std::vector<ItemState>& entries, int id) {
    return std::ranges::find(entries, id, &ItemState::id);
}

} // namespace

Inventory::Inventory(std::string_view gunType, std::string_view equippedKey, std::string_view ownershipKey)
    : m_gunType(gunType), m_equippedKey(equippedKey), m_ownershipKey(ownershipKey) {}

const Inventory* Inventory::Guns(std::string_view type) {
    // The members are views, so the strings and keys given here must live as long as these
    // objects.
    static const Inventory kKinds[] = {
        {GameConfig::qiangType_juJiQiang, EDATA::JuJiQiang_Use_Id_Level, EDATA::juJiQiangAll_Level},
        {GameConfig::qiangType_jiQiang, EDATA::JiQiang_Use_Id_Level, EDATA::jiQiangAll_Level},
        {GameConfig::qiangType_shouQiang, EDATA::ShouQiang_Use_Id_Level, EDATA::shouQiangAll_Level},
    };
    const auto* kind = std::ranges::find(kKinds, type, &Inventory::m_gunType);
    return kind == std::end(kKinds) ? nullptr : kind;
}

const Inventory& Inventory::Heroes() {
    // The empty gun type is what marks the heroes; see IsHeroes.
    static const Inventory kHeroes({}, EDATA::renWu_Use_Id_Level, EDATA::renWu_All_Level);
    return kHeroes;
}

bool Inventory::SetUp() const {
    const std::vector<ItemState> newEntries = NewEntries();
    // With nothing on offer the save is left alone, as there is nothing to fill or repair it from.
    if (newEntries.empty())
        return false;
    if (OwnershipText().empty()) {
        Equip(newEntries.front());
        Save(newEntries);
        return true;
    }
    // Ownership comes first: its repair may recover an item from the equipped text, and the repair
    // of the equipped text then chooses from the mended entries.
    RepairOwnership(newEntries);
    RepairEquipped(newEntries.front());
    return false;
}

std::string Inventory::EquippedText() const {
    return SaveStore::LoadText(m_equippedKey);
}

std::string Inventory::OwnershipText() const {
    return SaveStore::LoadText(m_ownershipKey);
}

std::optional<ItemState> Inventory::Equipped() const {
    // It is an entry without the owned flag.
    return ParseEntry(EquippedText() + "_1");
}

std::vector<ItemState> Inventory::Entries() const {
    std::vector<ItemState> entries;
    // Of two entries with the same id the first one counts.
    for (const std::string& text : Split(OwnershipText(), '#'))
        if (const auto entry = ParseEntry(text); entry && FindItem(entries, entry->id) == entries.end())
            entries.push_back(*entry);
    return entries;
}

const ItemJsonData* Inventory::Row(int id) const {
    const JsonManager& tables = JsonManager::instance();
    const ItemJsonData* row = nullptr;
    if (IsHeroes())
        row = tables.GetJson<RenWuJsonData>(id);
    else if (const auto* gun = tables.GetJson<QiangJsonData>(id); gun && gun->type == m_gunType)
        row = gun;
    return row && IsFit(*row) ? row : nullptr;
}

void Inventory::Equip(ItemState item) const {
    // The owned flag is not written, and Equipped reports the item as owned whatever was passed
    // here.
    SaveStore::SaveText(m_equippedKey, Concat(item.id, '_', item.level));
}

void Inventory::Store(ItemState item) const {
    std::vector<ItemState> entries = Entries();
    // An existing entry keeps its place in the text; a new one goes to the end.
    if (const auto entry = FindItem(entries, item.id); entry != entries.end())
        *entry = item;
    else
        entries.push_back(item);
    Save(entries);
}

std::optional<int> Inventory::ParseId(std::string_view text) const {
    const std::optional<int> id = ParseInt(text);
    // Turning the number back into text must give the same characters, so "007" is refused, as it
    // would be saved as "7".
    const bool isPlain = id && *id >= 0 && ToText(*id) == text;
    return isPlain && text.size() == (IsHeroes() ? kHeroIdWidth : kGunIdWidth) ? id : std::nullopt;
}

std::optional<ItemState> Inventory::ParseEntry(std::string_view text) const {
    const std::vector<std::string> parts = Split(text, '_');
    // "301_2_1" gives id 301, level 2, owned. One character is enough for the level, since the
    // highest is 9.
    if (parts.size() != 3 || parts[1].size() != 1 || (parts[2] != "0" && parts[2] != "1"))
        return std::nullopt;
    const std::optional<int> id = ParseId(parts[0]);
    // An unreadable level becomes 0, which the range check below refuses.
    const int level = ParseInt(parts[1]).value_or(0);
    if (!id || level < 1 || level > GameConfig::maxQiangLevel)
        return std::nullopt;
    return ItemState{*id, level, parts[2] == "1"};
}

bool Inventory::IsFit(const ItemJsonData& row) const {
    // Checking the id here ensures that an entry made from the row can be read back from the save.
    return ParseId(row.id) && Price::Parse(row.gouMai) && Price::Parse(row.shengJi);
}

std::vector<ItemState> Inventory::NewEntries() const {
    std::vector<ItemState> entries;
    const auto offer = [&](std::string_view table, const ItemJsonData& row) {
        // The last field is worked out before the entry is added, so the first fit row is the
        // owned one, even when unfit rows come before it.
        if (IsFit(row))
            entries.push_back({*ParseId(row.id), 1, entries.empty()});
        else
            Log::Error(table, ": row ", row.id, " is not offered: its id has the wrong width or a price is unreadable");
    };
    if (IsHeroes()) {
        for (const auto* row : JsonManager::instance().GetJsonAllList<RenWuJsonData>())
            offer("RenWuJsonData", *row);
    } else {
        for (const auto* row : JsonManager::instance().GetJsonAllList<QiangJsonData>())
            if (row->type == m_gunType)
                offer("QiangJsonData", *row);
    }
    return entries;
}

void Inventory::Save(const std::vector<ItemState>& entries) const {
    std::string text;
    for (const ItemState& entry : entries)
        text += Concat(text.empty() ? "" : "#", entry.id, '_', entry.level, entry.owned ? "_1" : "_0");
    SaveStore::SaveText(m_ownershipKey, text);
}

void Inventory::RepairOwnership(const std::vector<ItemState>& newEntries) const {
    std::vector<ItemState> kept = Entries();
    // Entries leaves out damaged and repeated pieces, so equal counts mean that nothing was lost.
    // "301_2_1#30x_1_0" has two pieces but one entry, and is repaired.
    if (kept.size() == Split(OwnershipText(), '#').size())
        return;
    Log::Error("Repairing the saved ", m_ownershipKey, ": \"", OwnershipText(), "\" is damaged");

    const std::optional<ItemState> equipped = Equipped();
    std::vector<ItemState> repaired;
    // The result follows the table's order. Each row takes its surviving entry, failing that the
    // equipped state, and failing that the state of a new player.
    for (ItemState entry : newEntries) {
        if (const auto survivor = FindItem(kept, entry.id); survivor != kept.end()) {
            entry = *survivor;
            // What has been placed is removed, so that kept ends up with only the items that are
            // not on offer now.
            kept.erase(survivor);
        } else if (equipped && equipped->id == entry.id) {
            // The other text still knows that it was bought, and its level.
            entry = *equipped;
        }
        repaired.push_back(entry);
    }
    // Those items stay in the save, with their levels and owned flags.
    repaired.insert(repaired.end(), kept.begin(), kept.end());
    Save(repaired);
}

void Inventory::RepairEquipped(ItemState lastResort) const {
    // A readable text is not enough: the item must also still have a fit row of this kind.
    if (const std::optional<ItemState> equipped = Equipped(); equipped && Row(equipped->id))
        return;
    Log::Error("Repairing the saved ", m_equippedKey, ": \"", EquippedText(), "\" names no item");

    // The first owned item in saved order that still has a row takes its place, at its saved
    // level.
    for (const ItemState& entry : Entries())
        if (entry.owned && Row(entry.id))
            return Equip(entry);
    // No owned item is usable, so the first one on offer is stored as owned and equipped, which
    // keeps the two texts in agreement.
    Store(lastResort);
    Equip(lastResort);
}
