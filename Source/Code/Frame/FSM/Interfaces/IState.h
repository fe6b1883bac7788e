#pragma once

#include <any>
#include <string>

namespace DorvFSM {

class IFSM;

class IState {
public:
    virtual ~IState() = default;

    virtual const std::string& StateName() const = 0;
    virtual void SetStateName(std::string name) = 0;
    /// The machine that holds this state.
    virtual IFSM* Machine() const = 0;
    virtual void SetMachine(IFSM* machine) = 0;
    /// The machine at the top of the whole tree.
    virtual IFSM* SuperMachine() const = 0;
    virtual void SetSuperMachine(IFSM* machine) = 0;

    /// Null when the machine is no T.
    template <class T>
    T* GetMachine() const {
        return dynamic_cast<T*>(Machine());
    }
    template <class T>
    T* GetSuperMachine() const {
        return dynamic_cast<T*>(SuperMachine());
    }

    /// Once, before the first entry.
    virtual void Initialize() = 0;
    /// `obj` is the argument of the change. A state may change the machine from here, but never from Exit.
    virtual void Enter(const std::any& obj) = 0;
    /// Every frame while current.
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    /// At the machine's manual update frequency.
    virtual void ManualExecute() = 0;
    virtual void PhysicsExecute() = 0;
};

} // namespace DorvFSM
