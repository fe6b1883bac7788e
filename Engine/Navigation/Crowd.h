#pragma once

// Private to this folder.

#include "Engine/Math/Math.h"

#include <vector>

namespace Engine {

/// Where every agent stands in this frame, for keeping them out of each other.
class Crowd {
public:
    struct Member {
        Vec3 position;
        Vec3 velocity;
        float radius = 0;
    };

    /// The members that one of them could run into.
    class Surroundings {
    public:
        /// Whether it could keep this velocity for so long without running into anyone.
        bool IsClear(Vec3 velocity, float seconds) const;
        /// Whether it could stand at this offset without being deeper in anyone than it is.
        bool HasRoom(Vec3 offset) const;

    private:
        friend class Crowd;

        /// Each position is relative to the one in the middle, and each radius the sum of the two.
        std::vector<Member> m_neighbours;
    };

    std::vector<Member> members;

    /// Valid until the next call.
    const Surroundings& Around(std::size_t self, float range) const;

private:
    mutable Surroundings m_surroundings;
};

} // namespace Engine
