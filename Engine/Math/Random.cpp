#include "Engine/Math/Random.h"

namespace Engine {

// SplitMix64: every seed is a good one, and no standard library gets a say in the sequence.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int min, int limit) {
    if (limit <= min)
        return min;
    const auto span = std::uint64_t(std::int64_t(limit) - min);
    return int(min + std::int64_t(Next() % span));
}

float RandomStream::Float(float min, float max) {
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    return min + (max - min) * (float(Next() & kSteps) / float(kSteps));
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

} // namespace Engine
