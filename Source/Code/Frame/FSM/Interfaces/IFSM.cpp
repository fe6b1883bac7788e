#include "Source/Code/Frame/FSM/Interfaces/IFSM.h"

#include "Source/Code/Frame/TypeName.h"

#include <stdexcept>

namespace DorvFSM {

void IFSM::GoToPreviousState() {
    if (const IState* previous = PreviousState())
        ChangeState(typeid(*previous), {});
}

void IFSM::OnExecute() {
    if (IState* state = CurrentState())
        state->Execute();
}

void IFSM::OnManualExecute() {
    if (IState* state = CurrentState())
        state->ManualExecute();
}

void IFSM::OnPhysicsExecute() {
    if (IState* state = CurrentState())
        state->PhysicsExecute();
}

void IFSM::ChangeState(const std::type_info& type, const std::any& obj) {
    SetPreviousState(CurrentState());
    try {
        SetNextState(&Lookup(type));
    } catch (const std::out_of_range& error) {
        throw std::logic_error("\n" + ShortTypeName(type) + " could not be found in the state machine" + error.what());
    }
    if (IState* leaving = CurrentState())
        leaving->Exit();
    SetCurrentState(NextState());
    SetNextState(nullptr);
    CurrentState()->Enter(obj);
}

void IFSM::PrepareStates(IFSM* superMachine) {
    const std::string className = ShortTypeName(typeid(*this));
    if (MachineName().empty())
        SetMachineName(className);
    AddStates();
    SetInitialStateToCurrentState();
    if (!CurrentState())
        throw std::logic_error("\n" + className +
                               "Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
    for (IState* state : States()) {
        state->SetMachine(this);
        state->SetSuperMachine(superMachine);
        state->Initialize();
    }
}

IState* IFSM::Find(const std::type_info& type) const {
    for (IState* state : States())
        if (IsExactly(state, type))
            return state;
    return nullptr;
}

IState& IFSM::Lookup(const std::type_info& type) const {
    IState* state = Find(type);
    if (!state)
        throw std::out_of_range("[no state " + ShortTypeName(type) + " is registered]");
    return *state;
}

void IFSM::Register(std::unique_ptr<IState> state) {
    state->SetSuperMachine(this);
    Data()._states.push_back(state.get());
    Data().owned.push_back(std::move(state));
}

} // namespace DorvFSM
