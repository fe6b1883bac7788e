/*
 * Gives the hero's states typed access to their machine and its owner. An override of Enter has to
 * call this one, or zhuangTai keeps the previous state's name.
 */
#pragma once

#include "Source/Code/Frame/FSM/Base/BState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerFSM.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"

class PlayerStateBase : public DorvFSM::BState {
public:
    PlayerFSM& SuperFSM() const { return *GetSuperMachine<PlayerFSM>(); }
    playerData& Owner() const { return *SuperFSM().Owner(); }

    /// Also tells the hero the state's name.
    void Enter(const std::any& obj) override {
        BState::Enter(obj);
        Owner().zhuangTai = StateName();
    }
};
