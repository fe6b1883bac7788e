#pragma once

#include "Source/Code/Game/Controller/ControllerData/State/PlayerStateBase.h"

/// At cover, with the gun down.
class PlayerIdleState final : public PlayerStateBase {
public:
    void Enter(const std::any& obj) override;
    void Exit() override;

    /// Reloads unless the magazine is full.
    void CheckReload();

private:
    void SetOff();
};
