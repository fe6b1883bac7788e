#pragma once

#include "Source/Code/Game/Controller/ControllerData/PlayerAnimation.h"
#include "Source/Code/Game/JsonData/JsonData.h"

#include <vector>

namespace Engine {
class Agent;
class CapsuleCollider;
class Material;
class Ragdoll;
class RigidBody;
class SkinnedMesh;
} // namespace Engine
class PlayerFSM;
class PlayerModel;
class QiangData;

/// The hero. Its template's children are "cameraPoint", the ragdoll and the model, in that order.
class playerData final : public Component {
public:
    /// Set by content: where the gun hangs, and the speeds of the fire, reload and walk clips.
    Ref<Node> qiangRoot;
    int shootAnimatorSpeed = 1;
    int reloadAnimatorIdSpeed = 1;
    float moveAnimatorSpeed = 1;

    Ref<PlayerAnimation> nac;
    Ref<Agent> ai;
    Ref<CapsuleCollider> cc1;
    Ref<Ragdoll> pm;
    Ref<Node> pmHips;
    /// What the camera rig swings round.
    Ref<Node> cameraPoint;
    Ref<QiangData> qiang;
    Ref<PlayerFSM> playerFSM;
    /// The icon of a hero who is not the protagonist, and the arrow that AddTiShi makes.
    Ref<Node> uiHeadIcon, tiShiJianTou;

    LevelJsonData levelData;
    int type = 0;
    bool isZhuJue = false;
    int attack = 0;
    /// The "Temp" values are those before any perk.
    int hp = 0, maxHp = 0, maxHpTemp = 0;
    int ziDanCurrent = 0, ziDanMax = 0, ziDanMaxTemp = 0;
    bool isDie = false;

    /// The gun: whether it has a scope, whether it fires on release, the view while aiming, and the seconds between
    /// automatic shots.
    bool isMiaoZhunJing = false;
    bool zidanIsDanFa = false;
    int cameraFieldOfView = 0;
    float kaiQiangJianGe = 0;

    /// The stand points, and the one that the hero is at or walking to.
    std::vector<Ref<PlayerModel>> playerPosList;
    int playerPosListId = 0;

    /// The name of the current state.
    std::string zhuangTai;
    /// 1 while a walk is due but has not begun.
    int isMoveState = 0;
    bool isIdleState = false;
    /// Whether the gun is up.
    bool isShootState = false;
    /// Whether a reload is under way, and whether one is asked for.
    bool isReloadState = false, isReloadStateBtn = false;
    Ref<Clip> playAnimationClip;
    Ref<Playback> playClipState;

    // Not read.
    Vec3 aiDestination, force_mcb, position_mcb, cameraPointPos, cameraPointLocalEulerAngles, lastPos;
    Ref<CapsuleCollider> cc2;
    Ref<RigidBody> rigBaozali;
    Ref<SkinnedMesh> smr;
    Ref<Material> mat;
    int standAnimatorId = 0, shootAnimatorId = 0, reloadAnimatorId = 0, dieAnimatorId = 0, walkAnimatorId = 0;
    int runAnimatorId = 0, dunXiaIdleAnimatorId = 0, dunXiaWalkAnimatorId = 0, jumpAnimatorId = 0;
    int clipStateSpeed = 1;
    int posKazhu = 0;

    /// Arms the hero with the equipped gun of the level's type. Without stand points it stays where it is and leaves
    /// the camera alone, as a preview does.
    void Init(int kind, const LevelJsonData& level, std::vector<Ref<PlayerModel>> standPoints);
    /// Full hit points and a full magazine, by what is equipped.
    void AttributeInit();

    /// Asks for the walk to the next stand point, if there is one. Always returns 0.
    float Move();
    /// Whether a walk is due or under way.
    bool IsOnTheMove() const;
    void Stand();
    /// Puts the hero and the camera at the current stand point.
    void SetPos();
    Ref<PlayerModel> GetPlayerModel() const;
    /// Takes a CoverPose, and moves the camera point to that side.
    void SetPlayerAnimationInfo(int id);
    void SetAiEnabled(bool isEnabled);
    /// Does not restart the clip that was last started.
    Ref<Playback> PlayerAnimator(Ref<Clip> clip);

    bool isCanShoot() const { return ziDanCurrent > 0 && !isReloadState; }
    void ShootFun(bool isShoot);
    void AddZiDanMaxCount(int ziDanCount);

    /// Takes `damage`; `showXueUi` is its HitKind.
    void SetHp(int damage, int showXueUi);
    /// Heals up to the maximum, then raises both the hit points and the maximum by `addedMaxHp`.
    void AddHp(int healed, int addedMaxHp);
    void Die();

    void AddTiShi();
    void EnableRagdoll(bool) {}

    void ListFields(FieldList& fields) override;
    void OnFrame() override;

private:
    void TakeGun();
};
