#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The sun, in the colour that the Atmosphere gives it. It shines along its node's forward axis swung a little to the
/// left, so that a light that turns with the camera still gives things a bright and a dark side.
class Light final : public Component {
public:
    float intensity = 1.2f;

    /// Of the live lights, the last to be enabled; null when there is none.
    static Ref<Light> Sun();

    /// Multiplies the light that comes from the sky and the ground.
    static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity);

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
