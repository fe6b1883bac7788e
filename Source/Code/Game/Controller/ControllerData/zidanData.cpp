/*
 * Flies a pooled bullet and settles what it hits. Init resets the node for a new flight, then
 * OnPhysicsStep probes ahead and hands a hit to OnTriggerEnterFun, which wounds an enemy, a
 * civilian or the hero, sets off a barrel, or lets the bullet pass. Every ending goes through
 * Destroy, which stops the flight at once and recycles the node after a short delay. isAttackOk
 * limits a bullet to one victim, and isJiZhong to one ending.
 */
#include "Source/Code/Game/Controller/ControllerData/zidanData.h"

#include "Engine/Physics/RagdollPart.h"
#include "Engine/Render/Trail.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/WorldText.h"
#include "Source/Code/Frame/GameObjectCache/GameObjectPoolMangger.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/Balance.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/BulletProbe.h"
#include "Source/Code/Game/Controller/ControllerData/RagdollColloder.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/ZhaYaoTongData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameEnum.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

namespace {

/// In real seconds.
constexpr float kMaxFlight = 5;
constexpr float kRecycleDelay = 0.05f;
constexpr float kBloodLifetime = 2;

/// How much further than one step the probe looks, so that it sees the whole of a figure that it is about to enter.
constexpr float kLookAhead = 1;
constexpr float kBloodScale = 0.5f;
constexpr float kNumberDistance = 20;

float SpeedOf(const std::string& flightClass) {
    if (flightClass == GameConfig::qiangType_juJiQiang)
        return 200;
    return flightClass == ZiDanInfo::kThrownAxe || flightClass == "200" ? 50 : 100;
}

/// The T on the node itself, or else the one that its ragdoll link leads to.
template <class T>
Ref<T> OwnerOf(const Node& node, Ref<T> RagdollColloder::*linked) {
    // The node's own component wins over the link. The member pointer picks which field of the
    // link to follow, so a hit on a limb finds the same owner as one on the body. Null if there is
    // neither.
    if (const Ref<T> own = node.Get<T>())
        return own;
    const Ref<RagdollColloder> link = node.Get<RagdollColloder>();
    return link ? (*link).*linked : nullptr;
}

void ShowNumber(Balance::Damage damage, Vec3 point) {
    const ceshi& registry = *ceshi::ceshicccc;
    Node& pointer = *registry.qiangRoot;
    // Only the direction to the hit is kept. The number always appears 20 units along it, so hits
    // at 5 and at 60 units show equally large.
    pointer.LookAt(point);
    const Ref<DamageNumber> number = damage.isAmplified ? registry.shangHaiDn_baoJi : registry.shangHaiDn;
    number->Spawn(pointer.Position() + pointer.Forward() * kNumberDistance, float(damage.amount));
}

} // namespace

void zidanData::Init(const ZiDanInfo& info) {
    ziDanInfo = info;
    speed = SpeedOf(info.zidanType);
    if (tuowei)
        tuowei->Clear();
    isJiZhong = false;
    isMove = true;
    isAttackOk = false;
    m_passed.clear();

    const Action timeOut{this, &zidanData::Destroy};
    // A bullet that hit early still has its old timer pending. Ended after 1 second and fired
    // again at 3, it would be stopped at 5, only 2 seconds into the new flight.
    Tick::RemoveCallback(timeOut);
    Tick::AddCallback(timeOut, kMaxFlight);
}

void zidanData::OnPhysicsStep() {
    if (!isMove)
        return;
    const Ray way{Host().Position(), Host().Forward()};
    float advance = speed * Time::Step();
    // At speed 100 and a step of 0.02 seconds the bullet advances 2 but probes 3. A hit at 2.5
    // counts now, and the bullet is moved the full 2.5 to meet it.
    if (const std::optional<RayHit> hit = ProbeBulletWay(way, advance + kLookAhead, m_passed)) {
        OnTriggerEnterFun(hit->collider, hit->point);
        // Rounding can leave the bullet a hair short of the surface, where it would hit it again for ever.
        m_passed.push_back(hit->collider);
        advance = hit->distance;
    }
    Host().SetPosition(way.At(advance));
}

void zidanData::OnTriggerEnterFun(Ref<Collider> other, Vec3 pointPos) {
    if (isJiZhong)
        return;
    const Node& node = other->Host();
    // Anything on the default layer stops the bullet before an owner is looked for.
    if (node.layer == int(SpriteLayerEnum::Default)) {
        Destroy();
        return;
    }

    if (const Ref<BaseData> target = OwnerOf(node, &RagdollColloder::baseData); target && Harms(*target)) {
        Wound(*target, *other, pointPos);
        Destroy();
    }

    const bool isHeros = ziDanInfo.type == ActorKind::kHero;
    // The dead hero and the hero's own shots are passed over, so the bullet flies on.
    if (const Ref<playerData> hero = OwnerOf(node, &RagdollColloder::player);
        hero && !hero->isDie && !isHeros && !isAttackOk) {
        isAttackOk = true;
        hero->SetHp(ziDanInfo.attack, HitKind::kRanged);
        Destroy();
    }

    if (const Ref<ZhaYaoTongData> barrel = node.Get<ZhaYaoTongData>(); barrel && isHeros) {
        barrel->BaoZha();
        Destroy();
    }
}

bool zidanData::Harms(const BaseData& target) const {
    // A shot spares its own kind, and the hero's also spares civilians; an enemy's shot can still
    // hurt them.
    const bool isSpared = ziDanInfo.type == ActorKind::kHero && target.type == ActorKind::kCivilian;
    return ziDanInfo.type != target.type && !isSpared && !target.isDie && !isAttackOk;
}

void zidanData::Wound(BaseData& target, const Collider& part, Vec3 point) {
    SceneData& scene = *SceneData::Current();
    scene.SetJinRuAttack();
    target.Injured();
    target.mcb = part.Host().Get<RagdollPart>();

    // The muzzle is not where the eye is, so a head under the crosshair counts even if the bullet meets an arm first.
    target.isBaoTouSiWang = IsHead(ziDanInfo.miaoZhunGo) || IsHead(part.Host());
    const Balance::Damage damage = Balance::RollDamage(ziDanInfo.attack, target.isBaoTouSiWang, scene);
    target.SetHp(damage.amount);

    // Shows the rolled amount, even when the target had fewer hit points left.
    ShowNumber(damage, point);
    if (ziDanInfo.type == ActorKind::kHero)
        Hub().jiZhongZhunXingTween();
    isAttackOk = true;
    SpillBlood(part);
}

void zidanData::SpillBlood(const Collider& part) const {
    // Only seen, so it leaves the numbers that decide play alone.
    static RandomStream scatter;

    const Ref<Node> aimedAt = ziDanInfo.miaoZhunGo;
    const Ref<Node> blood = ceshi::ceshicccc->xue->Clone();
    // The bullet has not been moved for this step yet, so without an aimed part the blood lands on
    // the point of the collider nearest to where the step began.
    SceneData::Current()->PlaceEffect(blood, aimedAt ? aimedAt->Position() : part.ClosestPoint(Host().Position()));
    blood->SetLocalAngles({float(scatter.Int(0, 360)), float(scatter.Int(0, 360)), 0.0f});
    blood->SetLocalScale(Vec3(kBloodScale));
    Tick::AddCallback({blood, &Node::Destroy}, kBloodLifetime);
}

void zidanData::Destroy() {
    // The timer can fire after a hit has already ended the flight; a second pass would recycle the
    // same node twice.
    if (isJiZhong)
        return;
    isMove = false;
    isJiZhong = true;
    if (tuowei)
        tuowei->Clear();
    const auto recycle = [this] { GameObjectPoolMangger::instance().Recycle(ziDanInfo.zidanPath, Host()); };
    Tick::AddCallback({this, recycle}, kRecycleDelay);
}

void zidanData::ListFields(FieldList& fields) {
    fields.Add("tuowei", tuowei);
}
