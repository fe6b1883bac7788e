/*
 * Computes the mask of the Sprite layer on first request and keeps it, with zero meaning not yet
 * computed.
 */
#pragma once

#include "Source/Code/Frame/Singleton.h"
#include "Source/Code/Game/GameData/GameEnum.h"

namespace Fralk::Engine::Layer {

class GameLayer final : public Singleton<GameLayer> {
public:
    int LayerMask() {
        if (layerMask == 0)
            layerMask = MaskOf(SpriteLayerEnum::Sprite);
        return layerMask;
    }

private:
    int layerMask = 0;
};

} // namespace Fralk::Engine::Layer
