#pragma once

#include "Source/Code/Frame/FSM/Base/BFSM.h"
#include "Source/Code/Frame/FSM/Base/BState.h"

namespace DorvFSM {

/// A state with sub-states of its own. Every entry restarts them at the initial one.
class BHState : public BState, public IHState {
public:
    void Initialize() override;
    void Enter(const std::any& obj) override;
    void Exit() override;
    void Execute() override { OnExecute(); }
    void ManualExecute() override { OnManualExecute(); }
    void PhysicsExecute() override { OnPhysicsExecute(); }

private:
    MachineData& Data() const final { return _fsm.Data(); }

    BFSM _fsm;
};

} // namespace DorvFSM
