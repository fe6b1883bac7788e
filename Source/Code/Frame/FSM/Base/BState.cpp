#include "Source/Code/Frame/FSM/Base/BState.h"

#include "Source/Code/Frame/FSM/Interfaces/IFSM.h"
#include "Source/Code/Frame/TypeName.h"

#include <cstdio>

namespace DorvFSM {

void BState::Initialize() {
    if (m_name.empty())
        m_name = ShortTypeName(typeid(*this));
}

void BState::Enter(const std::any&) {
    Trace(":Enter(");
}

void BState::Exit() {
    Trace(":Exit(");
}

void BState::Trace(std::string_view step) const {
    std::puts(Concat(m_machine ? m_machine->MachineName() : "", step, m_name, ")").c_str());
    std::fflush(stdout); // Or a redirected trace would come out of step with the log.
}

} // namespace DorvFSM
