/*
 * Answers questions about money, progress and equipment from the save store and the tables.
 * Balances and level numbers are read from the store at each call. Stats go through Inventory,
 * which names the equipped item and level, and then through that item's table row. Apart from the
 * current level and the settings, little is held here, so a saved change shows at the next call.
 */
#include "Source/Code/Game/GameData/GameData.h"

#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/Inventory.h"
#include "Source/Code/Game/GameData/ReservedEnum.h" // Nothing else has it compiled.
#include "Source/Code/Utils/Saturating.h"

#include <algorithm>

namespace {

/// Empty for an unknown currency.
std::string_view BalanceKey(const std::string& type) {
    if (type == GameConfig::huoBI_jinBi)
        return EDATA::Jinbi;
    return type == GameConfig::huoBI_jinZhuan ? EDATA::JinZhuan : std::string_view();
}

template <class Row>
const Row* EquippedRow(const Inventory* inventory) {
    // A null inventory, from an unknown gun type, ends the same way as a damaged text: no row.
    const std::optional<ItemState> item = inventory ? inventory->Equipped() : std::nullopt;
    return item ? dynamic_cast<const Row*>(inventory->Row(item->id)) : nullptr;
}

template <class Row>
int EquippedStat(const Inventory* inventory, int (Row::*statAt)(int) const, int isNext) {
    const Row* row = EquippedRow<Row>(inventory);
    // A row was found, so the equipped text was readable and Equipped can be dereferenced. At
    // level 3 with isNext 1, the stat is that of level 4.
    return row ? (row->*statAt)(inventory->Equipped()->level + isNext) : 0;
}

} // namespace

void GameData::qiangDataInit() {
    for (const auto& type :
         {GameConfig::qiangType_juJiQiang, GameConfig::qiangType_jiQiang, GameConfig::qiangType_shouQiang})
        Inventory::Guns(type)->SetUp();

    const Inventory& heroes = Inventory::Heroes();
    if (heroes.SetUp()) {
        Log::Error("renWu_Use_Id_Level=", heroes.EquippedText());
        Log::Error("renWuQiangData=", heroes.OwnershipText());
    }
}

int GameData::SavedLevel(std::string_view key) {
    // The default covers a missing number and the maximum a saved 0 or less; both give 1.
    return std::max(SaveStore::LoadInt(key, 1), 1);
}

void GameData::SaveNextLevel(std::string_view key) {
    // It counts on from the corrected number, so a saved 0 becomes 2.
    SaveStore::SaveInt(key, SaturatingAdd(SavedLevel(key), 1));
}

int GameData::GetHuoBi(const std::string& type) const {
    const std::string_view key = BalanceKey(type);
    return key.empty() ? 0 : SaveStore::LoadInt(key, 0);
}

void GameData::SetHuoBi(const std::string& type, int value) {
    // An unknown currency is dropped without a message.
    if (const std::string_view key = BalanceKey(type); !key.empty())
        SaveStore::SaveInt(key, value);
}

const QiangJsonData* GameData::EquippedGun(const std::string& type) const {
    return EquippedRow<QiangJsonData>(Inventory::Guns(type));
}

const RenWuJsonData* GameData::EquippedHero() const {
    return EquippedRow<RenWuJsonData>(&Inventory::Heroes());
}

int GameData::GetDamage(const std::string& type, int isNext) const {
    return EquippedStat(Inventory::Guns(type), &QiangJsonData::DamageAt, isNext);
}

int GameData::GetAmmo(const std::string& type, int isNext) const {
    return EquippedStat(Inventory::Guns(type), &QiangJsonData::AmmoAt, isNext);
}

int GameData::GetHealth(int isNext) const {
    return EquippedStat(&Inventory::Heroes(), &RenWuJsonData::HealthAt, isNext);
}

int GameData::GetReloadSpeed(int isNext) const {
    return EquippedStat(&Inventory::Heroes(), &RenWuJsonData::ReloadSpeedAt, isNext);
}
