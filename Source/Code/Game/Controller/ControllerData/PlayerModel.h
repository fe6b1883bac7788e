#pragma once

#include "Source/Code/Prelude.h"

#include <vector>

/// A stand point: a place where the hero stops and fights, facing along its forward axis.
class PlayerModel final : public Component {
public:
    /// The CoverPose that the hero takes here.
    int animationId = 0;
    /// A marker for the designer; optional.
    Ref<Node> cameraPoint;

    // Not used.
    std::vector<Ref<Node>> hideGo;
    bool isQiangDiRen = false;

    /// Hides the markers below it.
    void Init();

    void ListFields(FieldList& fields) override;
};
