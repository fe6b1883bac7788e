/*
 * Sets up the hero's state machine: it registers the states that the others switch to by type and
 * begins in idle.
 */
#include "Source/Code/Game/Controller/ControllerData/State/PlayerFSM.h"

#include "Source/Code/Game/Controller/ControllerData/State/PlayerDieState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerIdleState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveAnimationState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerQiangAttackState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerReloadState.h"

void PlayerFSM::Init(Ref<playerData> player) {
    // The owner must be set before Start, because entering idle already reads it.
    m_owner = player;
    Start();
}

void PlayerFSM::AddStates() {
    MonoFSM::AddStates();
    SetUpdateFrequency(1);
    AddState<PlayerIdleState>();
    AddState<PlayerMoveState>();
    AddState<PlayerMoveAnimationState>();
    AddState<PlayerQiangAttackState>();
    AddState<PlayerReloadState>();
    AddState<PlayerDieState>();
    // Comes after the registration of the state it names.
    SetInitialState<PlayerIdleState>();
}
