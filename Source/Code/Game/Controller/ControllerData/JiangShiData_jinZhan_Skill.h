#pragma once

#include "Source/Code/Game/Controller/ControllerData/CooldownGate.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan.h"

/// A zombie's attack.
class JiangShiData_jinZhan_Skill final : public CooldownGate {
public:
    static constexpr float kReach = 2.5f;

    Ref<JiangShiData_jinZhan> jiangShi;

    JiangShiData_jinZhan_Skill() : CooldownGate(kReach) {}

    void Init(Ref<JiangShiData_jinZhan> _player) {
        jiangShi = _player;
        Open();
    }
    void PerformSkill() override { jiangShi->UseSkill(); }

    /// How far from its target a zombie stops, safely within reach.
    float ApproachDistance() const { return skillDistance - 0.5f; }
};
