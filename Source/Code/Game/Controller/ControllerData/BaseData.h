#pragma once

#include "Source/Code/Game/Controller/ControllerData/PlayerAnimation.h"
#include "Source/Code/Game/Controller/ControllerData/jiangShiModel.h"

#include <memory>

namespace Engine {
class Agent;
class CapsuleCollider;
class CharacterController;
class Ragdoll;
class RagdollPart;
class RigidBody;
class SkinnedMesh;
} // namespace Engine
class EnemyHpModelData;
class JiangShiData_jinZhan_AI_Base;
class JiangShiData_jinZhan_Skill;
class JiangShiQuan;
class LeiDaModelData;
class QiangData;
class TiShiPosModel;

/// What enemies and civilians have in common. A template's children are "hpRoot", the ragdoll and the model, in that
/// order.
class BaseData : public Component {
public:
    /// Set by content: a thrower's axe, a gunman's gun, and the speeds of the run clip and of a chase.
    Ref<Node> wuqiGo;
    Ref<QiangData> qiang;
    float moveAnimatorSpeed = 1;
    float moveSpeed = 1;
    /// What an enemy attacks; the hero unless set.
    Ref<Node> targetPos;

    int id = 0;
    int type = ActorKind::kEnemy;
    jiangShiModelInfo modelInfo;
    Ref<JiangShiQuan> jiangShiQuan;
    /// Exploding zombie, axe thrower, gunman.
    bool isBaoZha = false, isYuanCheng = false, isQiang = false;

    int hp = 0, maxHp = 0;
    int attack = 0;
    bool isDie = false;
    /// Whether the last bullet struck the head.
    bool isBaoTouSiWang = false;
    /// Set when the level is lost: an enemy then only stands.
    bool isStop = false;
    /// Whether a gunman has been sent to his shooting spot.
    bool isJinRuAttack = false;

    Ref<PlayerAnimation> nac;
    Ref<Agent> ai;
    Ref<CapsuleCollider> cc1;
    Ref<CharacterController> characterController;
    Ref<Ragdoll> pm;
    Ref<Node> pmHips;
    /// An enemy's attack cooldown and state machine.
    std::unique_ptr<JiangShiData_jinZhan_Skill> skill;
    Ref<JiangShiData_jinZhan_AI_Base> aiType;

    /// On the HUD: the HP bar, the point that it follows and whether it is wanted; the hint arrow; the radar dot.
    Ref<EnemyHpModelData> enemyHpModelData;
    Ref<Node> hpRoot;
    bool isShowHp = false;
    Ref<TiShiPosModel> tiShiPosModel;
    Ref<LeiDaModelData> leiDaModelData;

    // Not read.
    Ref<SkinnedMesh> smr;
    Ref<RigidBody> rigBaozali;
    Ref<RagdollPart> mcb;
    Vec3 startPos;
    bool isBoos = false, IsVisableInCamera = false;
    int moveAnimatorId = 0, ziDanCount = 0;

    BaseData();
    ~BaseData() override;

    virtual void Init(int _type, const jiangShiModelInfo& _info, int _id);
    virtual void Stop() { isStop = true; }
    /// Takes damage.
    virtual void SetHp(int damage);
    /// Reacts to a bullet, just before its damage.
    virtual void Injured() {}
    virtual void Die();
    /// Reacts to a barrel that explodes nearby.
    virtual void BaoZhaDie(Vec3 /*pos*/) {}
    /// Takes the pose to enter in.
    virtual void StartAiInit() {}
    /// Every frame while alive.
    virtual void UpdateFun() {}
    /// Enters the fight.
    virtual void StartAi(bool /*_isQuan*/) {}
    virtual void StartAttack() {}
    virtual void StartXunLuo() {}

    void SetAiEnabled(bool isEnabled);
    void HideHp() { isShowHp = false; }
    /// Refills a gunman's gun.
    void SetZiDanCount();
    void SetPlayerAnimationInfo(int poseId) { nac->SetPlayerAnimationInfo(poseId); }
    void SetJiangShiQuan(Ref<JiangShiQuan> _jiangShiQuan) { jiangShiQuan = _jiangShiQuan; }
    /// Turns to a point at once, staying upright.
    void Face(Vec3 point);

    void ListFields(FieldList& fields) override;
    void OnFrame() override;

private:
    void WorkOutStrength();
    void LinkBody();
    void ReportDeath();

    void MakeWidgets();
    void UpdateWidgets();
    void ShowDamage();
    void HideWidgets();
};
