#pragma once

#include "Source/Code/Game/Controller/ControllerData/State/PlayerStateBase.h"

/// A request to aim. Nothing in the game makes one.
struct PlayerMoveAnimationState_info {
    bool isJinRu = false;
    Action acntion;
};

/// Raises the gun when entered with `true`, and lowers it when entered with `false`.
class PlayerMoveAnimationState final : public PlayerStateBase {
public:
    void Enter(const std::any& obj) override;

    /// Slides the model to the local position `pos` while the body turns to the aim (`isJinRu`) or back to cover.
    void movelMoveOffset(bool isJinRu, Vec3 pos, float time);

private:
    void AimIn();
    void OnAimedIn();
    void AimOut();
    void OnAimedOut();
    /// Closes that fraction of the gap to where the body should face.
    void TurnBody(bool isJinRu, float fraction);
};
