#pragma once

#include "Source/Code/Prelude.h"

/// An effect that returns itself to the pool a fixed real time after it is shown.
class GameEffect final : public Component {
public:
    /// The resource path it was loaded from. Without one it stays.
    std::string path;
    float durationTime = 1;

    void RecycleCallback();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
};
