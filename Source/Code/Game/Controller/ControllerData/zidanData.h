#pragma once

#include "Source/Code/Game/Controller/ControllerData/ZiDanInfo.h"

#include <vector>

namespace Engine {
class Collider;
class Trail;
} // namespace Engine
class BaseData;

/// A pooled bullet or axe. It has no collider: each physics step it probes the way ahead with rays.
class zidanData final : public Component {
public:
    /// Set by content; optional.
    Ref<Trail> tuowei;

    ZiDanInfo ziDanInfo;
    /// Metres a second.
    float speed = 0;
    /// Whether it flies, whether it has ended, and whether it has hurt someone.
    bool isMove = false;
    bool isJiZhong = false;
    bool isAttackOk = false;

    // Not used.
    float lastDis = 0;

    /// Sets off along the node's forward axis.
    void Init(const ZiDanInfo& info);
    /// Applies a hit. One that does not count leaves the bullet flying.
    void OnTriggerEnterFun(Ref<Collider> other, Vec3 pointPos);
    /// Ends the flight; the node goes back to the pool a moment later.
    void Destroy();

    void ListFields(FieldList& fields) override;
    void OnPhysicsStep() override;

private:
    bool Harms(const BaseData& target) const;
    void Wound(BaseData& target, const Collider& part, Vec3 point);
    void SpillBlood(const Collider& part) const;

    /// What the bullet has met without effect, and so does not meet again.
    std::vector<Ref<Collider>> m_passed;
};
