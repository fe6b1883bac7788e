/*
 * Converts between Euler angles, quaternions and matrices, and holds the tolerant vector and angle
 * helpers. ToEuler undoes the exact multiplication order of FromEuler, so the two must change
 * together. LookRotation relies on Normalized giving an exact zero for a vector too short to have
 * a direction.
 */
#include "Engine/Math/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kTinySquared = 1e-10f;

/// Rounding noise just below zero would otherwise read back as a full turn.
float ReadableAngle(float radians) {
    const float degrees = glm::degrees(radians);
    return std::abs(degrees) < 1e-4f ? 0.0f : WrapAngle(degrees);
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // This length is never negative, so pitch lies in -90..90 before wrapping; 30 degrees up reads
    // as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    if (level < 1e-4f) // Straight up or down, yaw and roll are one turn; we call it yaw.
        return {ReadableAngle(pitch), ReadableAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {ReadableAngle(pitch), ReadableAngle(std::atan2(axes[2].x, axes[2].z)),
            ReadableAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along `up`, so another up stands in. Straight up takes (0, 0, -1) and straight
    // down (0, 0, 1); both leave x pointing right.
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? Vec3(0, 0, -z.y - z.x) : Vec3(0, 1, 0), z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float WrapAngle(float degrees) {
    // -30 gives -30 + 360 = 330. A tiny negative angle can round to exactly 360.
    return std::clamp(degrees - std::floor(degrees / 360.0f) * 360.0f, 0.0f, 360.0f);
}

float AngleDelta(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = WrapAngle(to - from);
    return turn > 180.0f ? turn - 360.0f : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

bool Coincide(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < kTinySquared;
}

bool Coincide(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b) < kTinySquared;
}

} // namespace Engine
