/*
 * Bends a linear progress into an eased one. The ends are answered before the switch, so a curve
 * need not reach them itself.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Math/Math.h"

#include <cmath>

namespace Engine {

float Evaluate(Ease ease, float progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    const float left = 1 - progress;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return progress * progress;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutSine:
        return 0.5f - 0.5f * std::cos(kPi * progress);
    case Ease::OutExpo:
        // Just below 1 this nears 1 - 2^-10, about 0.999; the check above supplies the exact 1.
        return 1 - std::exp2(-10 * progress);
    case Ease::OutBack:
        constexpr float kTenPercentOvershoot = 1.70158f;
        return 1 + left * left * (kTenPercentOvershoot - (kTenPercentOvershoot + 1) * left);
    }
    return progress;
}

} // namespace Engine
