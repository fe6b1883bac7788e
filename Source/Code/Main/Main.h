#pragma once

#include "Source/Code/Prelude.h"

/// Starts the whole game when it is created, and drives Tick from then on.
class Main final : public Component {
public:
    void Init();
    void SdkInit();

    void OnCreate() override { Init(); }
    void OnFrame() override;
};
