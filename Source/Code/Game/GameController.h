#pragma once

#include "Source/Code/Frame/Singleton.h"

/// Starts the game logic: first the tables, and when they have arrived, everything that needs them.
class GameController final : public Singleton<GameController> {
public:
    void Init();
    void JosnLoadCallback();
    void loadingCallBack();
};
