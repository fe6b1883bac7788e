#pragma once

#include "Source/Code/Frame/Singleton.h"

class JsonController final : public Singleton<JsonController> {
public:
    /// Asks for the game's tables; the callback runs when all have arrived.
    void Init(const Action& LoadCallback);
};
