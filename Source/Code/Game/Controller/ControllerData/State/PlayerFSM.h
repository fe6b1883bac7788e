#pragma once

#include "Source/Code/Frame/FSM/Base/MonoFSM.h"

class playerData;

/// The hero's behaviour. Every state leads back to idle, which starts whatever walk or reload is due.
class PlayerFSM final : public DorvFSM::MonoFSM {
public:
    /// Enters the idle state at once.
    void Init(Ref<playerData> player);
    Ref<playerData> Owner() const { return m_owner; }

    void AddStates() override;

private:
    Ref<playerData> m_owner;
};
