#pragma once

#include "Engine/Physics/Collider.h"

#include <memory>
#include <vector>

namespace Engine {

/// A few jointed bodies falling on the scenery around them, in a world of their own. Each fall has one and drops it on
/// coming to rest, so that nothing else costs a step, and bodies that start inside each other are not flung apart.
class Simulation {
public:
    struct Impact {
        std::size_t body;
        Ref<Collider> scenery;

        bool operator==(const Impact&) const = default;
    };

    Simulation();
    ~Simulation();

    /// Bodies are numbered from 0 as they are added. `frame` is the pose by which the body is read, pulled and jointed.
    void AddBody(const Shape& shape, const Pose& frame, float mass, Vec3 velocity = {});
    /// Joints `body`, at its frame, to `parent`. The angles count from `rest`, its rotation relative to the parent.
    void AddJoint(std::size_t body, std::size_t parent, Quat rest, Vec3 minAngles, Vec3 maxAngles);

    /// Steers a body towards a pose during the coming step; `firmness` is in 0..1.
    void Pull(std::size_t body, const Pose& target, float firmness, float seconds);
    /// Works the joint of `body` towards a rotation relative to its parent. At firmness 0 only friction is left.
    void Flex(std::size_t body, Quat target, float firmness);
    /// Returns the contacts with the scenery that began in this step.
    std::vector<Impact> Step(float seconds);

    Pose PoseOf(std::size_t body) const;
    /// Whether the bodies have lain still for a moment, or have fallen out of the world.
    bool HasSettled() const;

private:
    struct World;
    std::unique_ptr<World> m_world;
};

} // namespace Engine
