#include "Source/Code/Frame/FSM/Base/BFSM.h"

namespace DorvFSM {

void BFSM::Initialize() {
    PrepareStates(this);
    CurrentState()->Enter({});
}

} // namespace DorvFSM
