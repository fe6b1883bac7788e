#pragma once

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"

/// A civilian: cowers on the spot, and loses the level by dying. Only enemies' shots do harm to one.
class PingMinData final : public BaseData {
public:
    void Init(int _type, const jiangShiModelInfo& _info, int _id) override;
    void Die() override;

    void Stand();
    void lookPlayer();
    Ref<Playback> PlayerAnimator(Ref<Clip> _animationClip) { return nac->Play(_animationClip); }
};
