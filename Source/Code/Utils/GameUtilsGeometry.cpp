/*
 * Measures distances, angles and directions in a world where y is the height and angles are in
 * degrees. A turn is put together from two parts: UnsignedAngle gives its size and Clockwise its
 * side, judged on the ground plane alone. GetAngleDirection then sorts the full-circle turn into
 * four screen directions.
 */
#include "Source/Code/Utils/GameUtils.h"

#include "Engine/Input/Input.h"
#include "Source/Code/Game/Manager/CameraManager.h"

#include <algorithm>
#include <cmath>

namespace GameUtils {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

Vec3 OnGround(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

float UnsignedAngle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

/// Positive when `to` lies clockwise of `from`, seen from above.
float Clockwise(Vec3 from, Vec3 to) {
    return from.z * to.x - from.x * to.z;
}

} // namespace

float XOZDistance(Vec3 p1, Vec3 p2) {
    return Distance(OnGround(p1), OnGround(p2));
}

float YDistance(Vec3 p1, Vec3 p2) {
    return std::abs(p1.y - p2.y);
}

float Distance(Vec3 p1, Vec3 p2) {
    return glm::distance(p1, p2);
}

float Distance(Vec2 p1, Vec2 p2) {
    return glm::distance(p1, p2);
}

bool IsInFixedRange(Vec3 first, Vec3 second, int dis) {
    // Comparing squares avoids the root. The limit itself is out of range: at distance 5 with
    // `dis` 5, 25 < 25 is false.
    return glm::dot(second - first, second - first) < float(dis) * float(dis);
}

float GetAngle_360(Vec3 from, Vec3 to) {
    const float angle = UnsignedAngle(from, to);
    // From (0,0,1) to (1,0,0) Clockwise is 1, so the turn is 90; to (-1,0,0) it is -1, so the turn
    // is 360 - 90 = 270.
    return Clockwise(from, to) > 0 ? angle : 360 - angle;
}

float GetAngle(Vec3 first, Vec3 second, bool isYgnoreY) {
    if (Coincide(first, Vec3()) || Coincide(second, Vec3()))
        Log::Error("求角度参数错误，不能为Vector3.zero，v1=", first, ",v2=", second);
    if (isYgnoreY) {
        first = OnGround(first);
        second = OnGround(second);
    }
    const Vec3 facing = Normalized(first);
    const Vec3 way = Normalized(second - first);
    const float angle = UnsignedAngle(facing, way);
    return Clockwise(facing, way) >= 0 ? angle : -angle;
}

Vec3 GetAngleDirection(Vec3 from_, Vec3 to_) {
    const float angle = GetAngle_360(from_, to_);
    if (angle > 45 && angle < 135)
        return kRight;
    if (angle > 135 && angle < 225)
        return -kUp;
    if (angle > 225 && angle < 315)
        return -kRight;
    // Turns below 45 or above 315 end here, including the 360 that stands for equal directions.
    return kUp;
}

Vec3 OnGetJoyStickDirVector() {
    const Ref<Node> camera = CameraManager::instance().MainCameraTran();
    // Flattened before it is normalized, so a camera that looks down does not weaken the vertical
    // axis against the horizontal one.
    const Vec3 forward = camera ? Normalized(OnGround(camera->Forward())) : kForward;
    const Vec3 right = camera ? camera->Right() : kRight;
    return Normalized(Input::Axis("Vertical") * forward + Input::Axis("Horizontal") * right);
}

} // namespace GameUtils
