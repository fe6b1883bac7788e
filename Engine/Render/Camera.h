#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Looks along its node's forward axis and fills the screen. Rays and projections need no window.
class Camera final : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the visible height of an orthographic camera.
    float orthographicSize = 5;
    float nearPlane = 0.2f;
    float farPlane = 600;

    /// The camera that the world is drawn through: of the live ones, the last to be enabled. Null when there is none.
    static Ref<Camera> Main();

    /// From the near plane through a pixel.
    Ray ScreenRay(Vec2 pixel) const;
    /// Pixels from the bottom left; z is the distance ahead of the camera, negative for a point behind it.
    Vec3 ToScreen(Vec3 worldPoint) const;
    /// The same with x and y in 0..1 across the screen.
    Vec3 ToViewport(Vec3 worldPoint) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
