#pragma once

#include "Source/Code/Frame/FSM/Interfaces/IFSM.h"

namespace DorvFSM {

/// The plain machine, which its owner ticks.
class BFSM : public IFSM {
public:
    /// Adds the states and enters the initial one; throws when AddStates chose none.
    void Initialize() override;

    MachineData& Data() const final { return *m_data; }

private:
    std::unique_ptr<MachineData> m_data = std::make_unique<MachineData>();
};

} // namespace DorvFSM
