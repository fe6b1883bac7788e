#pragma once

#include "Source/Code/Game/Controller/ControllerData/State/PlayerStateBase.h"

/// The walk to the next stand point, during which the player has no control.
class PlayerMoveState final : public PlayerStateBase {
public:
    void Enter(const std::any& obj) override;
    void Execute() override;

    void SetAiEnabled(bool isEnabled) { Owner().SetAiEnabled(isEnabled); }

private:
    void TakeControlAway();
    void WalkIn(const Node& standPoint);
    void WalkOn(const Node& standPoint);
    void Arrive();

    /// Where the hero was a frame ago, and for how many frames that has not changed.
    Vec3 lastPos;
    int posKazhu = 0;
};
