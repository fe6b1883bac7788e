#pragma once

#include "Source/Code/Prelude.h"

/// Widens its node's orthographic camera on a screen too narrow to show the design width.
class CameraAdaptation final : public Component {
public:
    /// The design size, in world units.
    float devHeight = 16;
    float devWidth = 9;
    float orthographicSize = 0;

    void ResetCamera();

    void ListFields(FieldList& fields) override;
    void OnStart() override;
};
