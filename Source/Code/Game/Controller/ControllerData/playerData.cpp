/*
 * Sets up the hero and keeps the hit points, ammunition and flags that its states work on. Init
 * arms it, places it with the camera and starts its state machine. After that Move, Stand and
 * ShootFun act by asking playerFSM for a state, and do nothing once isDie is set. Damage enters
 * through SetHp, which leads to Die when the hit points run out. SetHp, AddHp and AddZiDanMaxCount
 * pass new values to the UI themselves; AttributeInit does not.
 */
#include "Source/Code/Game/Controller/ControllerData/playerData.h"

#include "Engine/Navigation/Agent.h"
#include "Engine/Physics/Ragdoll.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/Kinds.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerIdleState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerQiangAttackState.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/Code/Utils/Saturating.h"
#include "Source/ceshi.h"

#include <optional>

namespace {

constexpr int kRagdollChild = 1;
constexpr int kModelChild = 2;
constexpr float kCameraShiftSeconds = 0.5f;

struct Handling {
    float secondsBetweenShots;
    int fieldOfView;
    bool hasScope;
    bool firesOnRelease;
};

std::optional<Handling> HandlingOf(const std::string& gunType) {
    if (gunType == GameConfig::qiangType_juJiQiang)
        return Handling{.secondsBetweenShots = 0, .fieldOfView = 10, .hasScope = true, .firesOnRelease = true};
    // The one gun here that does not fire on release; 0.15 seconds between shots makes 400 a
    // minute.
    if (gunType == GameConfig::qiangType_jiQiang)
        return Handling{.secondsBetweenShots = 0.15f, .fieldOfView = 48, .hasScope = false, .firesOnRelease = false};
    if (gunType == GameConfig::qiangType_shouQiang)
        return Handling{.secondsBetweenShots = 0.25f, .fieldOfView = 30, .hasScope = false, .firesOnRelease = true};
    return std::nullopt;
}

/// Where the camera point sits beside the hero: on the side that is open.
std::optional<Vec3> CameraOffset(int pose, bool isSniper) {
    switch (pose) {
    case CoverPose::kStandLeft:
    case CoverPose::kCrouchLeft:
        return Vec3(-0.8f, 1.5f, 0);
    case CoverPose::kStandRight:
    case CoverPose::kCrouchRight:
        return Vec3(0.8f, 1.5f, 0);
    case CoverPose::kCrouchCentre:
        return isSniper ? Vec3(0.5f, 1.5f, 0) : Vec3(0.8f, 1.75f, 0);
    // A pose without an offset of its own leaves the camera point where it is.
    default:
        return std::nullopt;
    }
}

} // namespace

void playerData::Init(int kind, const LevelJsonData& level, std::vector<Ref<PlayerModel>> standPoints) {
    playerPosList = std::move(standPoints);
    levelData = level;
    type = kind;
    isZhuJue = kind == ActorKind::kHero;

    nac = Host().Child(kModelChild)->Get<PlayerAnimation>();
    nac->Init(this, nullptr);
    ai = Host().Get<Agent>();
    // Reads levelData, so the level has to be stored before this.
    TakeGun();
    cc1 = Host().Get<CapsuleCollider>();

    cameraPoint = Host().FindChild("cameraPoint");
    if (const Ref<MeshRenderer> marker = cameraPoint->Get<MeshRenderer>())
        marker->SetEnabled(false);
    cameraPointPos = cameraPoint->LocalPosition();
    cameraPointLocalEulerAngles = cameraPoint->LocalAngles();

    if (!isZhuJue) {
        uiHeadIcon = Hub().gameInfo.headModel->Clone();
        GameUtils::SetParent(uiHeadIcon, Hub().gameInfo.headRoot);
    }

    // The ragdoll is optional. Without one pmHips stays null, and OnFrame then leaves the collider
    // alone.
    pm = Host().Child(kRagdollChild)->Get<Ragdoll>();
    if (pm) {
        pmHips = pm->Host().Child(0);
        RagdollColloder::LinkAll(*pm, nullptr, this);
    }

    // Needs cameraPoint and the stand points, both set above.
    SetPos();
    playerFSM = Host().GetOrAdd<PlayerFSM>();
    playerFSM->Init(this);
    AttributeInit();
}

void playerData::TakeGun() {
    // An unlisted gun type is no error: the hero goes without a gun and the handling fields keep
    // their defaults. A listed type with nothing equipped throws below.
    const std::optional<Handling> handling = HandlingOf(levelData.qiangType);
    if (!handling)
        return;
    kaiQiangJianGe = handling->secondsBetweenShots;
    cameraFieldOfView = handling->fieldOfView;
    isMiaoZhunJing = handling->hasScope;
    zidanIsDanFa = handling->firesOnRelease;

    const QiangJsonData* equipped = GameData::instance().EquippedGun(levelData.qiangType);
    if (!equipped)
        throw std::runtime_error("No gun of type " + levelData.qiangType + " is equipped");
    const Ref<Node> gun = Resources::Spawn(equipped->path);
    GameUtils::SetParent(gun, qiangRoot);
    qiang = gun->Get<QiangData>();
}

// Calling this again also drops whatever AddHp and AddZiDanMaxCount have added to the maxima.
void playerData::AttributeInit() {
    const GameData& game = GameData::instance();
    hp = maxHp = maxHpTemp = game.GetHealth();
    attack = game.GetDamage(levelData.qiangType);
    ziDanCurrent = ziDanMax = ziDanMaxTemp = game.GetAmmo(levelData.qiangType);
}

float playerData::Move() {
    // At the last point there is nowhere to go: with 3 points and index 2, 2 + 1 >= 3 holds. An
    // empty list ends here too.
    if (isDie || playerPosListId + 1 >= std::ssize(playerPosList))
        return 0;
    ++playerPosListId;
    // A next point at the hero's own position becomes the current one without a walk.
    if (!Coincide(GetPlayerModel()->Host().Position(), Host().Position())) {
        // Set before Stand, so that IsOnTheMove already holds while the idle state is being
        // entered.
        isMoveState = 1;
        Stand();
    }
    return 0;
}

bool playerData::IsOnTheMove() const {
    return isMoveState == 1 || playerFSM->IsCurrentState<PlayerMoveState>();
}

void playerData::Stand() {
    if (!isDie)
        playerFSM->ChangeState<PlayerIdleState>();
}

void playerData::SetPos() {
    if (playerPosList.empty())
        return;
    // Local values are copied, so the hero lands on the point only if the parents of both have the
    // same frame. Move compares world positions instead.
    const Node& standPoint = GetPlayerModel()->Host();
    Host().SetLocalPosition(standPoint.LocalPosition());
    Host().SetLocalRotation(standPoint.LocalRotation());

    CameraManager& cameras = CameraManager::instance();
    cameras.SetTarget(cameraPoint);
    cameras.SetParent(cameraPoint, true);
    cameras.SetEulerAngles(Host().Angles(), 0);
}

Ref<PlayerModel> playerData::GetPlayerModel() const {
    // Throws on an empty list, which is why SetPos and Move check the length first.
    return playerPosList.at(playerPosListId);
}

void playerData::SetPlayerAnimationInfo(int id) {
    nac->SetPlayerAnimationInfo(id);
    // A shift still running from the last pose would pull the camera point against the new one.
    Tweens::Kill(cameraPoint);
    // At stand point 1 the camera point jumps to its place; elsewhere it glides there in half a
    // second.
    if (const std::optional<Vec3> offset = CameraOffset(id, isMiaoZhunJing))
        Tweens::MoveLocal(cameraPoint, *offset, playerPosListId == 1 ? 0 : kCameraShiftSeconds);
}

void playerData::SetAiEnabled(bool isEnabled) {
    if (ai)
        ai->SetEnabled(isEnabled);
}

Ref<Playback> playerData::PlayerAnimator(Ref<Clip> clip) {
    return PlayUnlessCurrent(*nac, clip, playAnimationClip, playClipState);
}

void playerData::ShootFun(bool isShoot) {
    // Ammunition is not checked here, so an empty magazine does not keep the hero out of the
    // attack state.
    if (isShoot && !isDie && !isReloadState)
        playerFSM->ChangeState<PlayerQiangAttackState>();
}

void playerData::AddZiDanMaxCount(int ziDanCount) {
    // Both counts rise alike, so spent rounds stay spent: 10 of 30 with 10 more becomes 20 of 40.
    ziDanMax = SaturatingAdd(ziDanMax, ziDanCount);
    ziDanCurrent = SaturatingAdd(ziDanCurrent, ziDanCount);
    Hub().UpdateZiDanCount();
}

void playerData::SetHp(int damage, int showXueUi) {
    // Subtracted in 64 bits, because a large damage could overflow an int before Saturate sees the
    // result.
    hp = Saturate(std::int64_t(hp) - damage);
    Hub().SetPlayerRed(hp, maxHp, showXueUi);
    if (hp <= 0)
        Die();
}

void playerData::AddHp(int healed, int addedMaxHp) {
    // At 90 of 100, healing 30 stops at 100; adding 20 to the maximum then gives 120 of 120.
    // Amounts of zero or less are ignored.
    if (healed > 0)
        hp = std::min(SaturatingAdd(hp, healed), maxHp);
    if (addedMaxHp > 0) {
        hp = SaturatingAdd(hp, addedMaxHp);
        maxHp = SaturatingAdd(maxHp, addedMaxHp);
    }
    Hub().SetPlayerRed(hp, maxHp, HitKind::kNone);
}

void playerData::Die() {
    // SetHp calls this for every hit that leaves no hit points, so hits on a dead hero end here.
    if (isDie)
        return;
    isDie = true;
    Tweens::Kill(Host());
    SetAiEnabled(false);
    // Only a hero who is not the protagonist has an icon; it turns black and shows its first
    // child.
    if (uiHeadIcon) {
        uiHeadIcon->Get<Image>()->color = Color::Hex(0x000000);
        uiHeadIcon->Child(0)->SetActive(true);
    }
    PlayerAnimator(nac->die);
    if (cc1)
        cc1->SetEnabled(false);
    SceneData::Current()->CheckTongguan();
    if (tiShiJianTou)
        tiShiJianTou->SetActive(false);
}

void playerData::AddTiShi() {
    tiShiJianTou = ceshi::ceshicccc->zhuitiGo->Clone();
    GameUtils::SetParent(tiShiJianTou, Host());
}

void playerData::OnFrame() {
    // With a ragdoll, cc1 is decided anew each frame while time runs, so a value set elsewhere
    // lasts only until the next frame.
    if (Time::Scale() != 0 && pmHips && cc1)
        cc1->SetEnabled(HasFallenThrough(*pmHips));
}

void playerData::ListFields(FieldList& fields) {
    fields.Add("qiangRoot", qiangRoot).Add("shootAnimatorSpeed", shootAnimatorSpeed);
    fields.Add("reloadAnimatorIdSpeed", reloadAnimatorIdSpeed).Add("moveAnimatorSpeed", moveAnimatorSpeed);
}
