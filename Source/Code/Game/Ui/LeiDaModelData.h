#pragma once

#include "Engine/Tween/TweenPlayer.h"
#include "Engine/Ui/Image.h"
#include "Source/Code/Prelude.h"

/// An actor's dot on the radar. The radar is centred on the hero and aligned with the world.
class LeiDaModelData final : public Component {
public:
    /// The dot's own node.
    Ref<Node> leida;
    Ref<Image> leidaImage;
    /// The ring around the dot, shown from the first position on.
    Ref<Node> quanTexiao;
    Ref<TweenPlayer> tweenAnimation;

    /// Puts the dot on the radar, blinking between the two colours.
    void Init(Color startColor, Color endColor);
    /// `pos` is the actor's world position.
    void SetPos(Vec3 pos);
    void isShow(bool isShow);
    void ShowScale(bool bo);

    void ListFields(FieldList& fields) override;
};
