#include "Source/Code/Frame/FSM/Base/BHState.h"

namespace DorvFSM {

void BHState::Initialize() {
    BState::Initialize();
    PrepareStates(SuperMachine());
}

void BHState::Enter(const std::any& obj) {
    BState::Enter(obj);
    SetInitialStateToCurrentState();
    CurrentState()->Enter({});
}

void BHState::Exit() {
    CurrentState()->Exit();
    BState::Exit();
}

} // namespace DorvFSM
