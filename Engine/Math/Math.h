#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y. Positive x looks down, positive y turns right.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler; every angle is in 0..360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The same angle in 0..360.
float WrapAngle(float degrees);
/// The signed shortest turn from one angle to another, in -180..180.
float AngleDelta(float from, float to);

/// The unit vector, or zero for a vector no longer than 1e-5.
Vec3 Normalized(Vec3 vector);
/// Whether two points are closer than 1e-5.
bool Coincide(Vec3 a, Vec3 b);
bool Coincide(Vec2 a, Vec2 b);

} // namespace Engine
