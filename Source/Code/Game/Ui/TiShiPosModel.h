#pragma once

#include "Engine/Ui/Image.h"
#include "Source/Code/Prelude.h"

/// An arrow that points from the hero towards an actor, fainter the farther that is.
class TiShiPosModel final : public Component {
public:
    Ref<Image> jianTou;

    void Init() {}
    /// `pos` is the actor's world position.
    void SetAngle(Vec3 pos);

    void ListFields(FieldList& fields) override;
};
