/*
 * Sets an enemy up, passes orders on to its state machine and carries out its death. `Init` gives
 * it a skill, a skin and the state machine that suits its kind; from then on `StartAi` and
 * `Injured` only ask that machine, which calls back into the body's methods. Death runs once: it
 * stops the movement and the skill, plays a blast or a fall, then updates the interface and the
 * scene's lists.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan.h"

#include "Engine/Navigation/Agent.h"
#include "Engine/Physics/Ragdoll.h"
#include "Engine/Render/MeshRenderer.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_1.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_2.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_Skill.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

namespace {

constexpr float kRunnerClipSpeed = 1.5f;
constexpr float kRunnerSpeed = 3.75f;
constexpr float kSlowestShamble = 0.9f;
constexpr float kFastestShamble = 1.5f;

constexpr float kBlastRadius = 3;
constexpr float kBlastEffectScale = 3;
constexpr float kGoLimpSeconds = 0.5f;

} // namespace

// The state machine comes last because its own Init at once makes the enemy stand and face some
// way.
void JiangShiData_jinZhan::Init(int _type, const jiangShiModelInfo& _info, int _id) {
    BaseData::Init(_type, _info, _id);
    skill = std::make_unique<JiangShiData_jinZhan_Skill>();
    skill->Init(this);
    ChooseSkin();
    startPos = Host().Position();
    AddStateMachine();
}

void JiangShiData_jinZhan::OnDestroy() {
    if (skill)
        skill->Close();
}

// Each skinned mesh among the children draws its own material, and `smr` is left pointing at the
// last of them.
void JiangShiData_jinZhan::ChooseSkin() {
    const auto& skins = isQiang ? ceshi::ceshicccc->diRenMaterialList : ceshi::ceshicccc->jiangShiMaterialList;
    for (const Ref<Node>& child : nac->Host().Children()) {
        if (const Ref<SkinnedMesh> mesh = child->Get<SkinnedMesh>()) {
            smr = mesh;
            smr->material = Random().Pick(skins);
        }
    }
}

void JiangShiData_jinZhan::AddStateMachine() {
    // A kind that is neither gunman nor zombie gets no state machine, so `aiType` can stay null;
    // `IsIn` allows for that.
    if (modelInfo.aiType == EnemyKind::kGunman) {
        aiType = Host().Add<JiangShiData_jinZhan_AI_2>();
    } else if (EnemyKind::IsZombie(modelInfo.aiType)) {
        const bool runs = modelInfo.aiType == EnemyKind::kRunner;
        // A shambler uses one drawn number for both speeds: with 1.2 the clip plays at 1.2 and the
        // agent's top speed is 1.2, which keeps the feet in step with the ground. A runner has
        // fixed values, 1.5 for the clip and 3.75 for the ground.
        moveAnimatorSpeed = runs ? kRunnerClipSpeed : Random().Float(kSlowestShamble, kFastestShamble);
        moveSpeed = runs ? kRunnerSpeed : moveAnimatorSpeed;
        // A shamble cannot cover the ground at a runner's pace without sliding.
        if (runs && nac->move_2)
            nac->move = nac->move_2;
        if (ai)
            ai->maxSpeed = moveSpeed;
        aiType = Host().Add<JiangShiData_jinZhan_AI_1>();
    }
    if (aiType)
        aiType->Init(this);
}

void JiangShiData_jinZhan::StartAiInit() {
    if (!isDie)
        aiType->StartAiInit();
}

void JiangShiData_jinZhan::StartAi(bool _isQuan) {
    if (!isDie)
        aiType->StartAi(_isQuan);
}

void JiangShiData_jinZhan::Stop() {
    BaseData::Stop();
    Stand();
}

bool JiangShiData_jinZhan::IsIn(JiangShiState state) const {
    return aiType && aiType->jiangShiState == state;
}

Ref<Playback> JiangShiData_jinZhan::PlayerAnimator(Ref<Clip> _animationClip) {
    return PlayUnlessCurrent(*nac, _animationClip, playAnimationClip, playAnimationState);
}

void JiangShiData_jinZhan::GetTargetPlayer() {
    // Only a dead actor is dropped here. A target without BaseData is kept as it is.
    if (const Ref<BaseData> actor = targetPos ? targetPos->Get<BaseData>() : nullptr; actor && actor->isDie)
        targetPos = nullptr;
    if (!targetPos) {
        // The reach goes back to the default together with the change of target.
        skill->skillDistance = JiangShiData_jinZhan_Skill::kReach;
        targetPos = SceneData::CurrentHero()->Host();
    }
}

void JiangShiData_jinZhan::Injured() {
    // The state machine may refuse a wound, for instance during an entrance. If it agrees, its
    // injured state calls `InjuredFun`.
    if (!isDie && aiType->IsCanInjuredState())
        aiType->SetJiangShiState(JiangShiState::injured);
}

// The place of the explosion plays no part; this is an ordinary death.
void JiangShiData_jinZhan::BaoZhaDie(Vec3) {
    Die();
}

void JiangShiData_jinZhan::Die() {
    // A blast hurts other enemies, whose own deaths may hurt this one again, so a repeated call
    // has to end here.
    if (isDie)
        return;
    BaseData::Die();
    // An enemy that dies in the middle of a jump is dropped to the ground by this call.
    StopTweens();
    skill->Close();
    if (isBaoZha)
        Explode();
    else
        Fall();

    if (isBaoTouSiWang)
        Hub().ShowKulou();
    Hub().SetJiangShiCount();

    SceneData& scene = *SceneData::Current();
    if (jiangShiQuan)
        jiangShiQuan->RemoveJiangShi(this);
    std::erase(scene.zhaoHuanJiangShiList, Ref(this));
    scene.PlayerMove(true);
}

void JiangShiData_jinZhan::Explode() {
    const SceneData& scene = *SceneData::Current();
    const Vec3 position = Host().Position();
    Host().SetActive(false);

    const Ref<Node> blast = ceshi::ceshicccc->jiangShi_jinZhan_baoZha_effect->Clone();
    scene.PlaceEffect(blast, position + kUp);
    blast->SetLocalScale(Vec3(kBlastEffectScale));

    // The others are hit with this enemy's full health, whatever it had left. The limit itself is
    // outside: at a distance of 2.9 an enemy is hit, at 3 it is not.
    for (const Ref<BaseData>& enemy : scene.jiangShiList)
        if (glm::distance(enemy->Host().Position(), position) < kBlastRadius)
            enemy->SetHp(maxHp);
}

void JiangShiData_jinZhan::Fall() {
    // `isBaoTouSiWang` always asks for the limp fall, otherwise a draw decides. Without a ragdoll
    // the death clip plays alone.
    const bool goesLimp = Random().Int(0, 2) == 1 || isBaoTouSiWang;
    PlayerAnimator(nac->die);
    if (!goesLimp || !pm)
        return;
    // The ragdoll takes over the pose first, then its hold on the clip and its muscle strength
    // fade together over half a second. It is marked dead only when the fade is over, so the body
    // sinks instead of collapsing at once.
    pm->mappingWeight = 1;
    Tweens::To(pm, &Ragdoll::pinWeight, 0, kGoLimpSeconds);
    const auto expire = [this] { pm->state = Ragdoll::State::Dead; };
    Tweens::To(pm, &Ragdoll::muscleWeight, 0, kGoLimpSeconds).OnComplete({this, expire});
}
