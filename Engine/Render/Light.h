#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The sun, shining along its node's forward axis in the colour that the Atmosphere gives it.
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
