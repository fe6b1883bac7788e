#pragma once

#include "Source/Code/Game/JsonData/JsonData.h"

#include <optional>
#include <string_view>
#include <vector>

/// What the save says of one gun or hero.
struct ItemState {
    int id = 0;
    int level = 1;
    bool owned = false;

    friend bool operator==(ItemState, ItemState) = default;
};

/// The player's items of one kind: the guns of one type, or the heroes. It keeps nothing itself; it reads and writes
/// the kind's two saved texts, the equipped one ("301_2") and the ownership one ("301_2_1#302_1_0").
class Inventory {
public:
    /// Null for a text that is no gun type.
    static const Inventory* Guns(std::string_view type);
    static const Inventory& Heroes();

    /// At every start, once the tables have loaded: writes the texts on the first run, and repairs damaged ones.
    /// Returns whether it was the first run.
    bool SetUp() const;

    std::string EquippedText() const;
    std::string OwnershipText() const;

    /// Nothing when the text is damaged.
    std::optional<ItemState> Equipped() const;
    /// The entries of the ownership text, in order.
    std::vector<ItemState> Entries() const;
    /// The item's table row; null when it is gone, of another kind or unfit to be offered.
    const ItemJsonData* Row(int id) const;

    void Equip(ItemState item) const;
    /// Rewrites the entry with the item's id, or adds one.
    void Store(ItemState item) const;

private:
    Inventory(std::string_view gunType, std::string_view equippedKey, std::string_view ownershipKey);

    bool IsHeroes() const { return m_gunType.empty(); }
    std::optional<int> ParseId(std::string_view text) const;
    std::optional<ItemState> ParseEntry(std::string_view text) const;
    bool IsFit(const ItemJsonData& row) const;
    /// What a new player has: every row on offer at level 1, the first one owned.
    std::vector<ItemState> NewEntries() const;
    void Save(const std::vector<ItemState>& entries) const;
    void RepairOwnership(const std::vector<ItemState>& newEntries) const;
    void RepairEquipped(ItemState lastResort) const;

    std::string_view m_gunType;
    std::string_view m_equippedKey;
    std::string_view m_ownershipKey;
};
