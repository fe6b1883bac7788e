#pragma once

#include "Source/Code/Frame/Singleton.h"

/// The game's fixed paths, codes and balance numbers.
class GameConfig final : public Singleton<GameConfig> {
public:
    const std::string configPath = "Config/";
    const std::string uiPath = "Config/Ui/";
    /// The bullet and the thrown axe.
    const std::string ZiDanPath = "effect/zidan3";
    const std::string ZiDanAxePath = "effect/zidan-axe";
    /// The explosions of a barrel and of the scene: one resource, but two pools.
    const std::string baoZhaPath = "effect/ExplosionRoundFire";
    const std::string baozhaPath = "Effect/ExplosionRoundFire";
    /// The sound of the hero's shot.
    const std::string sheji = "Audio/akmShot1";
    const int frameRate = 60;

    /// The gun types: sniper rifle, assault rifle and pistol.
    static inline const std::string qiangType_juJiQiang = "0";
    static inline const std::string qiangType_jiQiang = "1";
    static inline const std::string qiangType_shouQiang = "3";
    /// The currencies: coins and gold bricks.
    static inline const std::string huoBI_jinBi = "1";
    static inline const std::string huoBI_jinZhuan = "2";
    /// The highest level of a gun or a hero.
    static constexpr int maxQiangLevel = 9;

    /// What an enemy's hit points grow from, by the level's gun type, and what its attack grows from.
    static constexpr int jiangShiHP_shouQiang = 57;
    static constexpr int jiangShiHP_jiQiang = 112;
    static constexpr int jiangShiHP_juJiQiang = 218;
    static constexpr int jiangShiAttack = 1000;

    static inline const std::string roguelikeId_1 = "1";
    static inline const std::string roguelikeId_2 = "2";
    static inline const std::string roguelikeId_3 = "3";
    static inline const std::string roguelikeId_4 = "4";
    static inline const std::string roguelikeId_5 = "5";
    static inline const std::string roguelikeId_6 = "6";
    static inline const std::string roguelikeId_7 = "7";
    static inline const std::string roguelikeId_8 = "8";

    // Not read by the game.
    const std::string ScenePath = "Scene/";
    const std::string JueSePath = "juese/player_";
    const std::string zhandoujiPath = "juese/feiji/a";
    const std::string zhishengjiPath = "juese/feiji/b";
    const std::string baozha = "Audio/baozha";
    static inline const std::string juJiQiangMoRenId = "101";
    static inline const std::string jiQiangMoRenId = "201";
    static inline const std::string shouQiangMoRenId = "301";

    /// Applies the device settings and marks the save as this game's.
    void Init();
};
