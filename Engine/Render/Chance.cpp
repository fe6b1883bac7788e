/*
 * Draws random numbers for effects from one stream that every call shares.
 */
#include "Engine/Render/Chance.h"

#include "Engine/Math/Random.h"

namespace Engine::Chance {

float Between(Vec2 range) {
    static RandomStream stream;
    return stream.Float(range.x, range.y);
}

Vec3 Direction(float spread) {
    // Equal steps in the cosine cut equal areas from a sphere; a uniform angle would crowd
    // directions round the axis.
    const float ahead = Between({std::cos(glm::radians(spread)), 1});
    const float around = Between({0, 2 * kPi});
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.f));
    return {aside * std::cos(around), aside * std::sin(around), ahead};
}

} // namespace Engine::Chance
