/*
 * Pairs each sprite shape with its name by position, so both lists must keep the same order.
 */
#pragma once

#include <array>
#include <string_view>

namespace Engine {

enum class ParticleShape { Glow, Puff, Splash, Drop, Star, Ring, Streak, Band, Shadow, Slab };

constexpr std::array<std::string_view, 10> EnumNames(ParticleShape) {
    return {"glow", "puff", "splash", "drop", "star", "ring", "streak", "band", "shadow", "slab"};
}

} // namespace Engine
