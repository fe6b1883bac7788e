#pragma once

#include "Source/Code/Game/Controller/ControllerData/State/PlayerStateBase.h"

/// Fires on entry, and an automatic gun goes on firing until the state is left.
class PlayerQiangAttackState final : public PlayerStateBase {
public:
    void Enter(const std::any& obj) override;
    void Exit() override;

    /// One shot, if one can be fired, and the timer for the next.
    void ShootFun();
    /// Sends a bullet to what is under the crosshair.
    void Shoot();

private:
    void ShootAgain();
    void HoldAim();

    Tween tween;
};
