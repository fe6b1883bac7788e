/*
 * Converts between world points and screen pixels and builds the drawing matrices, all from the
 * node's position and rotation. The conversions share one measure, the half extent of the view at
 * a depth: it grows with depth in perspective and stays fixed in an orthographic view. Enabling
 * and disabling keep the register behind Main() current.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Latest.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

/// Half the width and height of what the camera sees at a distance ahead of it.
Vec2 HalfExtent(const Camera& camera, float depth) {
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : depth * std::tan(glm::radians(camera.fieldOfView) / 2);
    // The width follows from the screen's aspect: at 1600 by 900, a half height of 4.5 gives (8,
    // 4.5).
    return Screen::Size() * (halfHeight / Screen::Size().y);
}

} // namespace

Ref<Camera> Camera::Main() {
    return Latest<Camera>::Get();
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const Vec3 onNearPlane((pixel / Screen::Size() * 2.f - 1.f) * HalfExtent(*this, nearPlane), nearPlane);
    const Quat rotation = Host().Rotation();
    // In perspective the eye is the origin of the rotated space, so the point on the near plane is
    // also the ray's direction once normalized.
    return {Host().Position() + rotation * onNearPlane,
            rotation * (orthographic ? kForward : glm::normalize(onNearPlane))};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
    return ToViewport(worldPoint) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ToViewport(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(Host().Rotation()) * (worldPoint - Host().Position());
    const Vec2 extent = HalfExtent(*this, seen.z);
    // At zero depth a perspective view has no extent to divide by.
    if (extent.y == 0)
        return {0, 0, seen.z};
    // Behind a perspective camera the extent is negative, which mirrors x and y, so check z before
    // using them.
    return {Vec2(seen) / extent * 0.5f + 0.5f, seen.z};
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = glm::conjugate(Host().Rotation());
    // The inverse of the node's placement without its scale, so a scaled node does not distort the
    // view.
    return Compose(back * -Host().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(*this, nearPlane);
    if (orthographic)
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return glm::perspective(glm::radians(fieldOfView), half.x / half.y, nearPlane, farPlane);
}

void Camera::ListFields(FieldList& fields) {
    fields.Add("fieldOfView", fieldOfView).Add("orthographic", orthographic).Add("orthographicSize", orthographicSize);
    fields.Add("nearPlane", nearPlane).Add("farPlane", farPlane);
}

void Camera::OnEnable() {
    Latest<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Latest<Camera>::Remove(*this);
}

} // namespace Engine
