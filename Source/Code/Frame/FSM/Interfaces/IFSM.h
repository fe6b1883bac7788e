#pragma once

#include "Source/Code/Frame/FSM/Interfaces/IState.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace DorvFSM {

/// What a machine consists of.
struct MachineData {
    /// Every state ever added: one that leaves the registry may still be current.
    std::vector<std::unique_ptr<IState>> owned;
    std::vector<IState*> _states;
    float manualUpdateFrequency = 0;
    std::string name;
    IState* current = nullptr;
    IState* initial = nullptr;
    IState* next = nullptr;
    IState* previous = nullptr;
};

/// A state machine: one state object for each registered class, one of them current. The operations are the same for
/// every kind of machine; a kind only says where its data is and how it starts.
class IFSM {
public:
    virtual ~IFSM() = default;

    /// The period of the manual tick, in seconds.
    float ManualUpdateFrequency() const { return Data().manualUpdateFrequency; }
    void SetManualUpdateFrequency(float seconds) { Data().manualUpdateFrequency = seconds; }
    const std::string& MachineName() const { return Data().name; }
    void SetMachineName(std::string name) { Data().name = std::move(name); }
    /// In the order of registration.
    const std::vector<IState*>& States() const { return Data()._states; }
    void SetStates(std::vector<IState*> states) { Data()._states = std::move(states); }

    IState* CurrentState() const { return Data().current; }
    IState* InitialState() const { return Data().initial; }
    /// Set only while a change is under way.
    IState* NextState() const { return Data().next; }
    IState* PreviousState() const { return Data().previous; }
    /// No setter exits or enters anything.
    void SetCurrentState(IState* state) { Data().current = state; }
    void SetInitialState(IState* state) { Data().initial = state; }
    void SetNextState(IState* state) { Data().next = state; }
    void SetPreviousState(IState* state) { Data().previous = state; }
    void SetInitialStateToCurrentState() { SetCurrentState(InitialState()); }
    template <class T>
    void SetCurrentState() {
        SetCurrentState(&Lookup(typeid(T)));
    }
    template <class T>
    void SetInitialState() {
        SetInitialState(&Lookup(typeid(T)));
    }

    template <class T>
    bool ContainsState() const {
        return Find(typeid(T)) != nullptr;
    }
    /// False for a subclass of T.
    template <class T>
    bool IsCurrentState() const {
        return IsExactly(CurrentState(), typeid(T));
    }
    template <class T>
    bool IsPreviousState() const {
        return IsExactly(PreviousState(), typeid(T));
    }

    /// Null when the state in that slot is no T.
    template <class T>
    T* GetCurrentState() const {
        return dynamic_cast<T*>(CurrentState());
    }
    template <class T>
    T* GetInitialState() const {
        return dynamic_cast<T*>(InitialState());
    }
    template <class T>
    T* GetPreviousState() const {
        return dynamic_cast<T*>(PreviousState());
    }
    /// Throws when T is not registered.
    template <class T>
    T* GetState() const {
        return dynamic_cast<T*>(&Lookup(typeid(T)));
    }
    template <class T>
    std::vector<T*> GetStates() const {
        std::vector<T*> states;
        for (IState* state : States())
            states.push_back(dynamic_cast<T*>(state));
        return states;
    }

    /// A second state of one class is not added.
    template <class T>
    void AddState() {
        if (!ContainsState<T>())
            Register(std::make_unique<T>());
    }
    /// Removal leaves the slots as they are.
    template <class T>
    void RemoveState() {
        std::erase(Data()._states, Find(typeid(T)));
    }
    void RemoveAllStates() { Data()._states.clear(); }

    /// Exits the current state and enters T, even if that is the same one. Throws when T is not registered.
    template <class T>
    void ChangeState(const std::any& obj = {}) {
        ChangeState(typeid(T), obj);
    }
    /// Does nothing before the first change.
    void GoToPreviousState();

    /// Where a concrete machine registers its states and chooses the initial one.
    virtual void AddStates() {}
    virtual void Initialize() = 0;
    virtual void StartManualExecute() {}
    virtual void StopManualExecute() {}

    /// Each relays its tick to the current state, if there is one.
    void OnExecute();
    void OnManualExecute();
    void OnPhysicsExecute();

protected:
    virtual MachineData& Data() const = 0;

    void ChangeState(const std::type_info& type, const std::any& obj);
    /// Names the machine, adds and initialises the states and makes the initial one current, without entering it.
    void PrepareStates(IFSM* superMachine);

private:
    static bool IsExactly(const IState* state, const std::type_info& type) { return state && typeid(*state) == type; }

    IState* Find(const std::type_info& type) const;
    IState& Lookup(const std::type_info& type) const;
    void Register(std::unique_ptr<IState> state);
};

/// A state that is also a machine.
class IHState : public IFSM, public virtual IState {};

} // namespace DorvFSM
