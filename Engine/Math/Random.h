#pragma once

#include <cstdint>
#include <iterator>

namespace Engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    /// From `min` up to but not including `limit`; `min` when the range is empty.
    int Int(int min, int limit);
    /// From `min` to `max`.
    float Float(float min = 0, float max = 1);

    /// One element of a list, which must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(std::size_t(Int(0, int(std::size(list)))));
    }

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};

/// The stream that decides play. What is only seen (sparks, smoke) draws from a stream of its own, so that a run goes
/// the same way whether it is drawn or not.
RandomStream& Random();

} // namespace Engine
