#pragma once

#include "Engine/Save/SaveStore.h"
#include "Source/Code/Frame/Singleton.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/JsonData/JsonData.h"

#include <optional>

/// The level being played, the player's money, and what the equipped gun and hero are worth in battle.
class GameData final : public Singleton<GameData> {
public:
    /// The level's number as the player sees it, which may be past the end of the table.
    int levelId = 0;
    std::optional<LevelJsonData> levelData;
    /// The vibration and sound settings.
    bool isZhenDong = false;
    bool isAudio = false;

    // Not used by the game.
    float ballPosX = -5.5f;
    bool isLoadAnimationOk = false;
    bool isLoadSceneOk = false;

    bool isInit() const { return isLoadAnimationOk && isLoadSceneOk; }

    void Init() { qiangDataInit(); }
    /// Once the tables have loaded: gives a new player the first gun of each type and the first hero.
    void qiangDataInit();

    /// The saved number of the next normal level. One below 1 names no level and reads as 1, as a value of the wrong
    /// type reads as the default.
    int SavedLevel() const { return SavedLevel(EDATA::Level); }
    /// The same for every other saved number that counts from 1: the wave level, its best wave and the upgrade levels.
    static int SavedLevel(std::string_view key);
    /// Saves the level after the one that `SavedLevel` reads, as a win or an upgrade does.
    static void SaveNextLevel(std::string_view key);

    /// The balance of a currency; 0 for an unknown one.
    int GetHuoBi(const std::string& type) const;
    /// `value` is the new total.
    void SetHuoBi(const std::string& type, int value);

    /// The rows of what is equipped; null for an unknown gun type or when the table has nothing to offer.
    const QiangJsonData* EquippedGun(const std::string& type) const;
    const RenWuJsonData* EquippedHero() const;

    /// Of what is equipped, `isNext` levels up; 0 when nothing is.
    int GetDamage(const std::string& type, int isNext = 0) const;
    int GetAmmo(const std::string& type, int isNext = 0) const;
    int GetHealth(int isNext = 0) const;
    int GetReloadSpeed(int isNext = 0) const;
};
