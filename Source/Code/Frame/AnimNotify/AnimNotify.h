/*
 * Forwards animation events to callbacks: each event method hands its single argument, a text or
 * an id, straight to one public delegate and keeps nothing itself. Whoever wants an event assigns
 * the matching delegate, so each holds one value and a new assignment replaces the old one. The
 * last few methods accept their events and do nothing.
 */
#pragma once

#include "Source/Code/Prelude.h"

namespace Pellum {

/// Receives the named events of animation clips and passes each on to the callback that is set for it.
class AnimNotify final : public Component {
public:
    using TextCallback = Delegate<const std::string&>;
    using IdCallback = Delegate<int>;

    TextCallback OnPlayEffect;
    IdCallback OnPlayGeneralEffect;
    TextCallback OnAnimPlayScreenEffect;
    IdCallback OnPlaySound;
    TextCallback OnPlayShakeCamera;
    IdCallback OnSkillHurtIndex;
    IdCallback OnSkillStartMove;
    TextCallback OnAnimEvent;
    IdCallback OnPlayStepSound;
    TextCallback OnPlayShaderEffect;
    TextCallback OnAddModelToPoint;
    TextCallback OnDestroyModelFromPoint;

    // Same effect as assigning OnPlayStepSound directly; the callback set before is lost.
    void SetAnimActionCallBack(const IdCallback& stepsoundcallBack) { OnPlayStepSound = stepsoundcallBack; }

    void OnStartEffect(const std::string& parameter) const { OnPlayEffect(parameter); }
    // Shares OnPlayEffect with OnStartEffect, so the text is all that a receiver has to tell the
    // two events apart.
    void OnEndEffect(const std::string& parameter) const { OnPlayEffect(parameter); }
    void OnForcePlayEffect(int id) const { OnPlayGeneralEffect(id); }
    void OnPlayScreenEffect(const std::string& info) const { OnAnimPlayScreenEffect(info); }
    void OnStartSound(int id) const { OnPlaySound(id); }
    void OnStartShakeCamera(const std::string& parameter) const { OnPlayShakeCamera(parameter); }
    void OnSkillHurtIndexId(int id) const { OnSkillHurtIndex(id); }
    void OnDashSkillStartMove(int id) const { OnSkillStartMove(id); }
    void OnAnimEventTrigger(const std::string& str) const { OnAnimEvent(str); }
    void OnStepSound(int id) const { OnPlayStepSound(id); }
    void OnShaderEffect(const std::string& str) const { OnPlayShaderEffect(str); }
    void OnAddModelToMountPoint(const std::string& str) const { OnAddModelToPoint(str); }
    void OnDestroyModelFromMountPoint(const std::string& str) const { OnDestroyModelFromPoint(str); }

    // Events that a clip may carry and nothing answers.
    void OnHurtDelay() const {}
    void OnKeyPoint() const {}
    void OnBreakPoint() const {}
};

} // namespace Pellum
