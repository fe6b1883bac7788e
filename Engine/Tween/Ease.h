#pragma once

#include <array>
#include <string_view>

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutExpo, OutBack };

constexpr std::array<std::string_view, 6> EnumNames(Ease) {
    return {"Linear", "InQuad", "OutQuad", "InOutSine", "OutExpo", "OutBack"};
}

/// Maps 0..1 onto the curve; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float progress);

} // namespace Engine
