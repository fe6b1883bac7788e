#pragma once

#include "Source/Code/Frame/FSM/Interfaces/IState.h"
#include "Source/Code/Prelude.h"

namespace DorvFSM {

/// The base of every state. Overrides of Initialize, Enter and Exit call these, which name the state and trace it on
/// standard output.
class BState : public Object, public virtual IState {
public:
    const std::string& StateName() const final { return m_name; }
    void SetStateName(std::string name) final { m_name = std::move(name); }
    IFSM* Machine() const final { return m_machine; }
    void SetMachine(IFSM* machine) final { m_machine = machine; }
    IFSM* SuperMachine() const final { return m_superMachine; }
    void SetSuperMachine(IFSM* machine) final { m_superMachine = machine; }

    void Initialize() override;
    void Enter(const std::any& obj) override;
    void Exit() override;
    void Execute() override {}
    void ManualExecute() override {}
    void PhysicsExecute() override {}

private:
    void Trace(std::string_view step) const;

    std::string m_name;
    IFSM* m_machine = nullptr;
    IFSM* m_superMachine = nullptr;
};

} // namespace DorvFSM
