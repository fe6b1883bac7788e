#pragma once

#include "Source/Code/Game/Controller/ControllerData/State/PlayerStateBase.h"

/// Registered but never entered: playerData::Die leaves the machine where it is.
class PlayerDieState final : public PlayerStateBase {
public:
    void Enter(const std::any& obj) override {
        PlayerStateBase::Enter(obj);
        Owner().PlayerAnimator(Owner().nac->die)->speed = 2;
    }
};
