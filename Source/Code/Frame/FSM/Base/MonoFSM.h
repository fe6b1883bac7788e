#pragma once

#include "Source/Code/Frame/FSM/Base/BFSM.h"
#include "Source/Code/Prelude.h"

#include <optional>

namespace DorvFSM {

/// A machine that lives on a node and is ticked by the engine.
class MonoFSM : public Component, public IFSM {
public:
    /// The routine of the manual tick, while one is held.
    std::optional<Routine> ManualCoroutine;

    /// Initialises the machine once. An owner may call it ahead of the engine to use the machine at once.
    void Start();
    void Initialize() final;

    /// Sets the period of the manual tick, in seconds of game time, and starts it if it is not running.
    void SetUpdateFrequency(float value);
    /// The first tick runs at once.
    void StartManualExecute() final;
    void StopManualExecute() final;

    void OnStart() override { Start(); }
    void OnFrame() override { OnExecute(); }
    void OnPhysicsStep() override { OnPhysicsExecute(); }

private:
    MachineData& Data() const final { return _fsm.Data(); }
    Routine ManualExecute();

    BFSM _fsm;
    bool isInitialize = false;
};

} // namespace DorvFSM
