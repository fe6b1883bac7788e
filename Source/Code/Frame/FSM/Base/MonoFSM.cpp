#include "Source/Code/Frame/FSM/Base/MonoFSM.h"

namespace DorvFSM {

void MonoFSM::Start() {
    if (isInitialize)
        return;
    Initialize();
    isInitialize = true;
}

void MonoFSM::Initialize() {
    PrepareStates(this);
    CurrentState()->Enter({});
    StartManualExecute();
}

void MonoFSM::SetUpdateFrequency(float value) {
    SetManualUpdateFrequency(value);
    StartManualExecute();
}

void MonoFSM::StartManualExecute() {
    if (ManualUpdateFrequency() <= 0 || ManualCoroutine)
        return;
    // Held before it starts, since its first tick runs at once and may ask for it.
    ManualCoroutine = ManualExecute();
    StartRoutine(*ManualCoroutine);
}

void MonoFSM::StopManualExecute() {
    if (ManualCoroutine)
        ManualCoroutine->Stop();
    ManualCoroutine.reset();
}

Routine MonoFSM::ManualExecute() {
    while (true) {
        OnManualExecute();
        co_await GameSeconds(ManualUpdateFrequency());
    }
}

} // namespace DorvFSM
