#pragma once

#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Prelude.h"

#include <any>
#include <map>
#include <vector>

class BaseData;
class JiangShiQuan;
class PlayerModel;
class jiangShiModel;
class playerData;

struct BaozhaLoadInfo {
    Vec3 pos;
    int scale = 1;
};

/// One level, on the root of its template. It builds the battle from the root's named children (SceneDataBuilding.cpp),
/// wakes the groups (SceneData.cpp), keeps the perks (SceneDataPerks.cpp) and judges the end (SceneDataEnding.cpp).
///
///     effectRoot     empty: the parent of bullets and effects
///     playerRoot     stand points (PlayerModel); the hero enters at the first
///     pingMinRoot    markers (jiangShiModel) of civilians; optional
///     jiangShiRoot   groups (JiangShiQuan) of enemy markers, in the order of play
///     zhaoHuanRoot   groups of markers for summons; optional
class SceneData final : public Component {
public:
    /// The level being played; null between levels.
    static Ref<SceneData> Current();
    /// Its hero; null between levels.
    static Ref<playerData> CurrentHero() { return Current() ? Current()->player : nullptr; }

    LevelJsonData levelData;
    Ref<playerData> player;
    Ref<Node> effectRoot;
    /// Every enemy of the groups, and those of them that began hidden.
    std::vector<Ref<BaseData>> jiangShiList, delayJiangShiList;
    std::vector<Ref<BaseData>> pingMinList;
    /// The groups, and the index of the one being fought.
    std::vector<Ref<JiangShiQuan>> jiangShiQuanList;
    int JiangShiQuanId = 0;

    /// Whether the level is won.
    bool isTongguan = false;
    /// Enemies killed, and those killed by a headshot.
    int dieCount = 0;
    int baoTouCount = 0;

    /// How often each perk has been taken.
    std::map<std::string, int> roguelikeDic;
    /// The perks as fractions: headshot damage, critical chance, critical damage, healing, damage, life stolen with
    /// each death, hit points and magazine size.
    float roguelikeId_1_value = 0, roguelikeId_2_value = 0, roguelikeId_3_value = 0, roguelikeId_4_value = 0;
    float roguelikeId_5_value = 0, roguelikeId_6_value = 0, roguelikeId_7_value = 0, roguelikeId_8_value = 0;

    /// Summons: their groups, the one in use, those alive and the number made.
    Ref<Node> zhaoHuanRoot;
    std::vector<Ref<JiangShiQuan>> zhaoHuanQuanList;
    int bossPaoPath = 0;
    std::vector<Ref<BaseData>> zhaoHuanJiangShiList;
    int zhaoHuanCount = 0;

    // Not used.
    Ref<Node> feijiRoot, qiangGo;
    std::vector<Ref<BaseData>> jingChaList;
    int zhaoHuanMaxCount = 20;
    float zhenDongTime = 0, audioTime = 0;
    bool isAircraftExplosionVibration = false;

    /// Builds the level and starts play.
    void Init(const LevelJsonData& level);
    void Clear();
    /// Null, with a line in the log, for a marker of an unknown kind or without the points that its kind needs.
    Ref<BaseData> JiangShiModelCreateJiangShi(Ref<jiangShiModel> model);
    void SceneGameStart();

    /// Won or lost. A level is decided once, and stays so.
    bool IsDecided() const { return isTongguan || m_isLost; }
    bool IsRoguelike() const { return !levelData.maxLayer.empty(); }
    /// The wave of a roguelike level, from 1 to its `maxLayer`.
    int CurrentWave() const;

    /// Brings on more enemies if it is time to. Called after an enemy's death (true) and the hero's arrival (false).
    void PlayerMove(bool isJiangShiDie);
    /// Sends the gunmen who are in play to their shooting spots.
    void SetJinRuAttack();
    /// Judges the level after a death; true if that death won it.
    bool CheckTongguan();
    /// Stops all enemies, a second from now.
    void JiangShiStop();
    /// The slow-motion flight to the last enemy killed.
    void CameraMoveTongGuan(Ref<Node> go);
    /// Shakes the device, if the player wants that.
    void ZhenDong() const;
    /// Fires only while the hero is aimed.
    void ShootFun(bool isShoot);

    /// Offers up to three perks; nothing once the level is decided or when none is left.
    void ShowRoguelikeUi();
    /// Applies a pick, which `roguelikeDic` must already count.
    void SetRoguelikeShuXing(const std::string& id);

    /// Summons two to four enemies.
    void SetZhaoHuanDiRen();
    void AddBozhaEffect(Vec3 pos, int scale);
    /// Shows a node under `effectRoot`, at a world position.
    void PlaceEffect(Ref<Node> effect, Vec3 position) const;

    void OnFrame() override { TurnLightWithCamera(); }

private:
    void PrepareSummonGroups();
    std::vector<Ref<PlayerModel>> PrepareStandPoints(Ref<Node> playerRoot) const;
    void BuildHero();
    void BuildCivilians();
    void BuildGroups();
    void Summon(Ref<jiangShiModel> marker, bool attacksAtOnce);

    void MoveHeroOn();
    void AdvanceGroup();
    void WakeGroup(Ref<JiangShiQuan> group);
    void WakeOneEnemy();
    void Win();
    void Lose();
    void FlyCameraTo(Ref<Node> go);
    void TurnLightWithCamera() const;

    void BaozhaLoadOk(const std::string& path, Ref<Object> obj, const std::any& paramter);

    bool m_isLost = false;
};
