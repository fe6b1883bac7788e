#pragma once

#include "Source/Code/Prelude.h"

#include <limits>

/// Lets a skill be used at most once in `cdTime` seconds of game time.
class CooldownGate : public Object {
public:
    float cdTime = 1;
    float lastSkillUseTime = std::numeric_limits<float>::lowest();
    bool isSkillReady = true;
    /// The skill's reach.
    float skillDistance;

    /// False, with a note in the log, while the skill is cooling down.
    bool UseSkill();
    /// The skill itself, whatever the cooldown.
    virtual void PerformSkill() = 0;
    void Update();
    /// Ends the per-frame updates.
    void Close();

    float GetCdTime() const { return cdTime; }
    bool GetSkillReady() const { return isSkillReady; }
    float GetSkillDistance() const { return skillDistance; }

protected:
    explicit CooldownGate(float reach) : skillDistance(reach) {}

    /// Begins the per-frame updates.
    void Open();

private:
    bool HasCooledDown() const;
};
