#pragma once

#include "Source/Code/Game/Controller/ControllerData/State/PlayerStateBase.h"

/// Refills the magazine at the end of the clip. A reload that is cut short starts over at the next idle.
class PlayerReloadState final : public PlayerStateBase {
public:
    void Enter(const std::any& obj) override;
    void Exit() override;

    void ReloadOk();
};
