/*
 * Runs the part of an actor's life that enemies and civilians share. Init finds the components,
 * works out strength and builds the HUD widgets, and must come before frames and damage. OnFrame
 * then updates behaviour and widgets, SetHp takes damage and calls Die at zero, and Die switches
 * the body off, reports to the scene and hides the nodes later. isDie gates all three, so an actor
 * dies once.
 */
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"

#include "Engine/Navigation/Agent.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Ragdoll.h"
#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/Balance.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_Skill.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"
#include "Source/Code/Game/Controller/ControllerData/PathPoint.h"
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/Saturating.h"
#include "Source/ceshi.h"

namespace {

constexpr int kRagdollChild = 1;
/// In game seconds from the death.
constexpr float kRagdollLifetime = 5;
constexpr float kCorpseLifetime = 10;

void HideAfter(Ref<Node> node, float seconds) {
    Tick::AddCallback({node, [node] { node->SetActive(false); }}, seconds, 1, false);
}

} // namespace

// Defined here, where JiangShiData_jinZhan_Skill is complete: the header merely declares it, and a
// unique_ptr cannot delete an incomplete type.
BaseData::BaseData() = default;
BaseData::~BaseData() = default;

void BaseData::Init(int _type, const jiangShiModelInfo& _info, int _id) {
    type = _type;
    modelInfo = _info;
    id = _id;
    hpRoot = Host().FindChild("hpRoot");
    for (const Ref<PathPoint>& point : modelInfo.pathPointsList)
        point->Init(id);
    cc1 = Host().Get<CapsuleCollider>();
    ai = Host().Get<Agent>();
    characterController = Host().Get<CharacterController>();

    WorkOutStrength();
    SetZiDanCount();
    if (wuqiGo)
        wuqiGo->SetActive(isYuanCheng);
    if (ai)
        ai->maxSpeed = moveAnimatorSpeed;
    LinkBody();
    MakeWidgets();
}

// Reads jiangShiQuan and isBaoZha, so both must be set before Init. Without a group both group
// numbers are 0, which leaves out the group's extra hit points.
void BaseData::WorkOutStrength() {
    const SceneData& scene = *SceneData::Current();
    const Balance::Circumstances circumstances{
        .levelId = GameData::instance().levelId,
        .isRoguelike = scene.IsRoguelike(),
        .gunType = scene.levelData.qiangType,
        .groupIndex = jiangShiQuan ? jiangShiQuan->quanId : 0,
        .groupCount = jiangShiQuan ? jiangShiQuan->maxQuanId : 0,
        .isExploder = isBaoZha,
    };
    hp = maxHp = Balance::ActorHitPoints(circumstances);
    attack = Balance::ActorAttack(circumstances);
}

void BaseData::LinkBody() {
    // A later child with a PlayerAnimation replaces an earlier one. Die and SetPlayerAnimationInfo
    // use nac directly, so a template needs at least one.
    for (const Ref<Node>& child : Host().Children()) {
        if (const Ref<PlayerAnimation> animation = child->Get<PlayerAnimation>()) {
            nac = animation;
            nac->Init(nullptr, this);
            SetPlayerAnimationInfo(modelInfo.animationId);
        }
    }
    if (const Ref<Node> body = Host().Child(kRagdollChild))
        pm = body->Get<Ragdoll>();
    if (pm) {
        pmHips = pm->Host().Child(0);
        RagdollColloder::LinkAll(*pm, this, nullptr);
    }
}

void BaseData::OnFrame() {
    if (isDie)
        return;
    UpdateFun();
    UpdateWidgets();
    // HasFallenThrough decides anew each frame whether the capsule is on.
    if (pmHips && cc1)
        cc1->SetEnabled(HasFallenThrough(*pmHips));
}

void BaseData::SetHp(int damage) {
    if (isDie)
        return;
    // Widened to 64 bits so that extreme damage cannot wrap round; hp may end below zero, as in 30
    // - 50 = -20.
    hp = Saturate(std::int64_t(hp) - damage);
    // Comes before Die, whose HideWidgets must have the last word on the bar.
    ShowDamage();
    if (hp <= 0)
        Die();
}

void BaseData::Die() {
    if (isDie)
        return;
    // Set before the report, so that a further hit or Die caused by it returns at once.
    isDie = true;
    HideWidgets();
    if (characterController)
        characterController->SetEnabled(false);
    SetAiEnabled(true);
    if (ai)
        ai->maxSpeed = 0;
    // OnFrame stops at isDie, so it does not turn the capsule on again.
    if (cc1)
        cc1->SetEnabled(false);

    ReportDeath();

    Tweens::Kill(nac->Host());
    if (pm)
        HideAfter(pm->Host(), kRagdollLifetime);
    HideAfter(Host(), kCorpseLifetime);
}

void BaseData::ReportDeath() {
    SceneData& scene = *SceneData::Current();
    scene.ZhenDong();
    const bool won = scene.CheckTongguan();
    Hub().SetDiRenCountText();
    if (scene.IsRoguelike())
        Hub().SetEnergy();
    if (won)
        scene.CameraMoveTongGuan(Host());
    if (isBaoTouSiWang && type == ActorKind::kEnemy)
        ++scene.baoTouCount;
    // Share drops the fraction: 0.05 of 110 is 5.5 and heals 5.
    if (scene.roguelikeId_6_value > 0)
        scene.player->AddHp(Balance::Share(scene.roguelikeId_6_value, scene.player->maxHp), 0);
}

void BaseData::SetAiEnabled(bool isEnabled) {
    if (ai)
        ai->SetEnabled(isEnabled);
}

void BaseData::SetZiDanCount() {
    if (qiang)
        qiang->SetZiDanCount();
}

void BaseData::Face(Vec3 point) {
    Host().LookAt({point.x, Host().Position().y, point.z});
}

void BaseData::ListFields(FieldList& fields) {
    fields.Add("wuqiGo", wuqiGo).Add("qiang", qiang).Add("targetPos", targetPos);
    fields.Add("moveAnimatorSpeed", moveAnimatorSpeed).Add("moveSpeed", moveSpeed);
}
