#pragma once

#include "Source/Code/Frame/Json/JsonBaseData.h"

namespace Engine {
class FieldList;
}

/// A level. Its id is its number.
struct LevelJsonData : JsonBaseData {
    /// A path that contains "boss" marks a boss level.
    std::string sceneDataPath;
    std::string sceneMapPath;
    /// The type of gun that the hero carries.
    std::string qiangType;
    /// How the enemy groups follow each other: "0", "1" or "2".
    std::string diRenLianDong;
    /// The number of waves of a roguelike level; empty for a normal one.
    std::string maxLayer;

    void ListFields(Engine::FieldList& fields);
};

/// A roguelike level. It is played from a copy of its LevelJsonData part.
struct LongLevelJsonData final : LevelJsonData {
    /// The picture on its start panel.
    std::string uiIconPath;

    void ListFields(Engine::FieldList& fields);
};

/// What guns and heroes have in common. At level L each of their statistics is its base plus L steps ("JiaCheng").
struct ItemJsonData : JsonBaseData {
    /// The template.
    std::string path;
    /// A gun's type; unused for a hero.
    std::string type;
    /// The Price of buying it and of each upgrade.
    std::string gouMai;
    std::string shengJi;
    /// How the shop shows the model; whole numbers.
    std::string rotationX;
    std::string scale;
    std::string iconPath;

    void ListFields(Engine::FieldList& fields);
};

/// A gun. Its id has three digits.
struct QiangJsonData final : ItemJsonData {
    std::string shangHai;
    std::string shanghaiJiaCheng;
    std::string ziDanCount;
    std::string ziDanJiaCheng;

    int DamageAt(int level) const;
    int AmmoAt(int level) const;

    void ListFields(Engine::FieldList& fields);
};

/// A hero. Its id has one digit.
struct RenWuJsonData final : ItemJsonData {
    std::string health;
    std::string healthJiaCheng;
    /// Only shown; the reload clip sets the real speed.
    std::string reloadSpeed;
    std::string reloadSpeedJiaCheng;

    int HealthAt(int level) const;
    int ReloadSpeedAt(int level) const;

    void ListFields(Engine::FieldList& fields);
};

/// A rival of the rank list. Ids count from 0, which stands for the player.
struct NameJsonData final : JsonBaseData {
    std::string name;
    /// The flag.
    std::string guojiaPath;

    void ListFields(Engine::FieldList& fields);
};

/// An achievement. The save knows it by its position in the table, so new rows go at the end.
struct AchievementJsonData final : JsonBaseData {
    /// "{0}" stands for the target.
    std::string des;
    std::string targetCount;
    /// What is counted: "1" kills, "2" headshots, "3" the level reached.
    std::string type;
    /// Prices joined by ",".
    std::string reward;

    void ListFields(Engine::FieldList& fields);
};

/// A perk. The player sees the "_i18" texts.
struct RoguelikeData final : JsonBaseData {
    std::string name;
    std::string name_i18;
    std::string iconPath;
    std::string des;
    /// "{0}" stands for the perk's total once it is taken.
    std::string des_i18;
    std::string type;
    /// What each pick adds.
    std::string typeValue;

    void ListFields(Engine::FieldList& fields);
};

/// One text in every language. The game ships no such table.
struct LanguageJsonData final : JsonBaseData {
    std::string CHINESESIMPLIFIED;
    std::string ENGLISH;
    std::string GERMAN;
    std::string SPANISH;
    std::string FRENCH;
    std::string PORTUGUESE;
    std::string RUSSIAN;

    void ListFields(Engine::FieldList& fields);
};

/// A skin. The game ships no such table.
struct PifuJsonData final : JsonBaseData {
    std::string iconPath;
    std::string modelPath;

    void ListFields(Engine::FieldList& fields);
};
