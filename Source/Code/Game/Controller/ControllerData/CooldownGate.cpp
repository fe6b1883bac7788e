/*
 * Times the cooldown from the last use. `UseSkill` asks the clock itself, while the per-frame
 * update only raises `isSkillReady` again for those who read the flag.
 */
#include "Source/Code/Game/Controller/ControllerData/CooldownGate.h"

#include "Source/Code/Frame/Time/Tick.h"

void CooldownGate::Open() {
    cdTime = 1;
    Tick::AddUpdate({this, &CooldownGate::Update});
}

void CooldownGate::Close() {
    Tick::RemoveUpdate({this, &CooldownGate::Update});
}

bool CooldownGate::HasCooledDown() const {
    // `lastSkillUseTime` starts at the lowest float, so the first use always passes.
    return cdTime <= Time::Game() - lastSkillUseTime;
}

void CooldownGate::Update() {
    if (!isSkillReady && HasCooledDown())
        isSkillReady = true;
}

bool CooldownGate::UseSkill() {
    if (!HasCooledDown()) {
        Log::Info("技能还在冷却中！");
        return false;
    }
    PerformSkill();
    lastSkillUseTime = Time::Game();
    isSkillReady = false;
    return true;
}
