#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

/// Where a bone or a body is and how it is turned.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& child) const { return {*this * child.position, rotation * child.rotation}; }

    Pose Inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
};

inline Vec3 Blend(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

/// By the shorter way round.
inline Quat Blend(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

inline Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Blend(from.position, to.position, t), Blend(from.rotation, to.rotation, t)};
}

} // namespace Engine
