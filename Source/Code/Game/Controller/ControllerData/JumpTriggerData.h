#pragma once

#include "Source/Code/Prelude.h"

/// A designer's mark for a jump, which only hides itself.
class JumpTriggerData final : public Component {
public:
    void OnCreate() override;
};
