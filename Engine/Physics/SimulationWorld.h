#pragma once

// Private to this folder.

#include "Engine/Physics/BulletShape.h"
#include "Engine/Physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <optional>

namespace Engine {

/// The Bullet side of a Simulation.
struct Simulation::World {
    struct Joint {
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
        Quat rest;
        /// The limits as Bullet counts them.
        Vec3 lower;
        Vec3 upper;
        /// The muscle's torque at full firmness, in newton metres.
        float strength = 0;
    };

    struct Body {
        Shape start;
        /// The body's frame as seen from its centre.
        Pose frame;
        std::shared_ptr<btCollisionShape> solid;
        std::unique_ptr<btRigidBody> rigid;
        std::optional<Joint> joint;
        Vec3 lastPosition;
    };

    struct Obstacle {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> solid;
        btCollisionObject object;
    };

    World();

    void GatherScenery();
    void AddObstacle(Ref<Collider> collider, std::shared_ptr<btCollisionShape> solid, const Pose& pose);
    void TightenLimits(float seconds);
    std::vector<Impact> NewImpacts();
    void WatchForRest(float seconds);

    // The order matters: the Bullet world at the end still uses all the others while it is destroyed.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::vector<Body> bodies;
    std::deque<Obstacle> scenery;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    /// Where the first body was when the scenery was last gathered.
    std::optional<Vec3> gatheredAt;
    std::vector<Impact> touching;
    float age = 0;
    float stillSeconds = 0;
    /// Where the first body has stayed, more or less, for `downSeconds`.
    Vec3 downAt;
    float downSeconds = 0;
};

} // namespace Engine
