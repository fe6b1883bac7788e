#pragma once

#include "Source/Code/Game/Controller/ControllerData/CooldownGate.h"

class playerData;

/// A skill of the hero. No hero has one yet.
class Skill final : public CooldownGate {
public:
    Ref<playerData> player;

    Skill() : CooldownGate(1) {}

    void Init(Ref<playerData> _player) {
        player = _player;
        skillDistance = 0;
        Open();
    }
    void PerformSkill() override { Log::Info("使用技能"); }
};
