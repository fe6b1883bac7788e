#pragma once

#include "Engine/Ui/Image.h"
#include "Source/Code/Prelude.h"

/// The HP bar over an actor.
class EnemyHpModelData final : public Component {
public:
    /// The bar in use, whose fill the actor sets.
    Ref<Image> hp;
    /// The bar of an enemy and that of anyone else.
    Ref<Image> diRenHp, youJunHp;

    /// `type` is an ActorKind.
    void Init(int type);

    void ListFields(FieldList& fields) override;
};
