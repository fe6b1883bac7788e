/*
 * Passes queries and steps on to the one PhysicsWorld, so that callers need not see that class,
 * and ties component types to their names in templates.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Ragdoll.h"
#include "Engine/Physics/RigidBody.h"

namespace Engine::Physics {

std::optional<RayHit> CastRay(const Ray& ray, float length, LayerMask layers) {
    return PhysicsWorld::Get().CastRay(ray, length, layers);
}

std::vector<Ref<Collider>> SolidsIn(const Bounds& region, LayerMask layers) {
    return PhysicsWorld::Get().SolidsIn(region, layers);
}

// The strings are the keys that templates use, so changing one breaks the templates that hold it.
void Register() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<MeshCollider>("MeshCollider");
    RegisterComponent<CharacterController>("CharacterController");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<Ragdoll>("Ragdoll");
    RegisterComponent<RagdollPart>("RagdollPart");
}

void Step() {
    PhysicsWorld::Get().Step();
}

} // namespace Engine::Physics
