#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A map's weather and hour. With the defaults, a surface in full sun shows about the colour that it was painted.
struct Weather {
    /// The sky runs from `horizon`, which is also the colour of the fog, up to `zenith`.
    Color zenith = Color::Hex(0x3D9BF2);
    Color horizon = Color::Hex(0xD5E8F2);
    /// Fog begins at the first distance and hides everything from the second.
    float fogStart = 35;
    float fogEnd = 260;
    Color sunColor = Color::Hex(0xFFF0D6);
    /// What lights the faces that look up, and those that look down.
    Color ambientSky = Color::Hex(0xB4C4E6);
    Color ambientGround = Color::Hex(0x94888A);
    /// Its alpha is how much the clouds stand out from the sky; 0 for a clear one.
    Color cloudColor = Color::Hex(0xFFFFFF, 0.9f);

    friend bool operator==(const Weather&, const Weather&) = default;
};

/// Gives the world its sky, fog and light. Every map carries one.
class Atmosphere final : public Component, public Weather {
public:
    /// That of the live atmosphere that was enabled last, or the defaults.
    static const Weather& Current();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
