/*
 * Checks rays, closest points, trigger events and moving bodies against shapes whose answers can
 * be worked out by hand. Shapes are mostly spawned from JSON keys, the way resources describe
 * them, and others come as plain blocks. Ray queries are made straight after a change, with no
 * frame between, whereas triggers and falling bodies need time to run.
 */
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Resources/Resources.h"
#include "Tests/Support/Scenery.h"
#include "Tests/Support/Support.h"

using namespace Engine;
using namespace Testing;

namespace {

// Takes the inside of a JSON object and adds the braces. The counter gives each call its own path,
// so no spawn can get the keys of an earlier one.
Ref<Node> Spawn(const std::string& keys) {
    static int count = 0;
    const std::string path = Concat("Test/solid", count++);
    AddResource(path + ".json", "{" + keys + "}");
    return Resources::Spawn(path);
}

struct Doorman final : Component, TriggerListener {
    std::string heard;

    void OnTriggerBegin(Ref<Collider> other) override { heard += "+" + other->Host().name; }
    // The other collider is null when it was destroyed during the overlap, so a listener must test
    // it before use.
    void OnTriggerEnd(Ref<Collider> other) override { heard += "-" + (other ? other->Host().name : "gone"); }
};

} // namespace

TEST(Rays, FindEachShapesSurfaceButNotFromInsideOrOnIt) {
    // Expected values follow from the shapes. The sphere of radius 0.5 is met 0.3 off its axis,
    // where its surface is sqrt(0.25 - 0.09) = 0.4 before the centre: z = 149.6, normal (0.6, 0,
    // -0.8). The capsule of height 3 has straight sides up to y = 1, so 0.9 meets the side and 1.3
    // the round cap.
    const struct {
        const char* keys;
        Ray ray;
        Vec3 point;
        Vec3 normal;
    } cases[] = {
        {R"("BoxCollider": {"center": [0, 1, 0]}, "scale": [1, 2, 4])", {{0, 2, -9}, kForward}, {0, 2, -2}, -kForward},
        {R"("BoxCollider": {"size": [1, 1, 6]}, "rotation": [0, 90, 0])", {{9, 0, 0}, {-5, 0, 0}}, {3, 0, 0}, kRight},
        {R"("SphereCollider": {}, "position": [0, 0, 150])",
         {{0.3f, 0, 0}, kForward},
         {0.3f, 0, 149.6f},
         {0.6f, 0, -0.8f}},
        {R"("CapsuleCollider": {"height": 3})", {{0, 0.9f, -9}, kForward}, {0, 0.9f, -0.5f}, -kForward},
        {R"("CapsuleCollider": {"height": 3})", {{0, 1.3f, -9}, kForward}, {0, 1.3f, -0.4f}, {0, 0.6f, -0.8f}},
        {R"("CapsuleCollider": {"axis": "x"}, "scale": [3, 1, 1])", {{-9, 0, 0}, kRight}, {-3, 0, 0}, -kRight},
    };
    for (const auto& [keys, ray, point, normal] : cases) {
        SCOPED_TRACE(keys);
        const Ref<Node> node = Spawn(keys);
        const auto hit = Physics::CastRay(ray, 10000);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Near(hit->point, point));
        EXPECT_TRUE(Near(hit->normal, normal));
        EXPECT_TRUE(Near(hit->collider->ClosestPoint(point + normal), point));
        EXPECT_FALSE(Physics::CastRay(ray, hit->distance - 0.01f));
        EXPECT_FALSE(Physics::CastRay({ray.origin, -ray.direction}, 10000));
        EXPECT_FALSE(Physics::CastRay({hit->point, ray.direction}, 10));
        EXPECT_FALSE(Physics::CastRay({point - normal * 0.1f, ray.direction}, 10));
        // The node must go before the next case, or its shape could stop that case's rays.
        node->Destroy();
    }
}

TEST(Rays, MeetTheFrontsOfAMesh) {
    Model roof;
    // The triangle lies in the plane y = z with its front facing up. At z = 1 the ray from above
    // meets it at y = 1, and the ray from below meets only its back and passes.
    roof.meshes = {{"slope", {{{0, 0, 0}}, {{0, 4, 4}}, {{4, 0, 0}}}, {0, 1, 2}}};
    const Ref<Node> node = Node::Create();
    node->SetPosition({10, 0, 0});
    const Ref<MeshCollider> collider = node->Add<MeshCollider>();
    collider->model = roof;
    EXPECT_TRUE(Near(Physics::CastRay({{11, 9, 1}, -kUp}, 20).value().point, {11, 1, 1}));
    EXPECT_FALSE(Physics::CastRay({{11, -9, 1}, kUp}, 20));
    EXPECT_TRUE(Near(collider->ClosestPoint({11, 2, 0}), {11, 1, 1}));
}

TEST(Rays, SeeEveryChangeAtOnce) {
    const Ref<Node> back = AddBlock({-1, -1, 8}, {1, 1, 9});
    const Ref<Node> front = AddBlock({-1, -1, 4}, {1, 1, 5});
    Spawn(R"("SphereCollider": {"isTrigger": true}, "position": [0, 0, 2])");
    // The mask takes layers 0 and 9, so moving the front block to layer 2 hides it and layer 9
    // shows it again. The trigger at z = 2 never stops the ray.
    const auto reach = [] { return Physics::CastRay({Vec3(0), kForward}, 100, 1 << 0 | 1 << 9).value().distance; };
    EXPECT_EQ(reach(), 4);
    front->layer = 2;
    EXPECT_EQ(reach(), 8);
    front->layer = 9;
    EXPECT_EQ(reach(), 4);
    front->SetActive(false);
    EXPECT_EQ(reach(), 8);
    front->SetActive(true);
    front->Get<Collider>()->SetEnabled(false);
    back->SetPosition({0, 0, 20.5f});
    EXPECT_EQ(reach(), 20);
}

TEST(Triggers, TellBothSidesOnceAsOverlapsBeginAndEnd) {
    const Ref<Doorman> door = Spawn(R"("name": "door", "BoxCollider": {"isTrigger": true})")->Add<Doorman>();
    // Here the bounding boxes overlap but the shapes do not: the box's corner is 0.4 away on both
    // axes, about 0.57 in all, beyond the radius of 0.5.
    const Ref<Node> ball = Spawn(R"("name": "ball", "SphereCollider": {}, "position": [0.9, 0.9, 0])");
    const Ref<Doorman> guest = ball->Add<Doorman>();
    RunFor(0.1f);
    EXPECT_EQ(door->heard, "");
    // The ball enters at 0.8, stays inside at 0, leaves at -3 and enters again, so only three
    // events are due.
    for (const float x : {0.8f, 0.0f, -3.0f, 0.0f}) {
        ball->SetPosition({x, 0, 0});
        RunFor(0.1f);
    }
    EXPECT_EQ(guest->heard, "+door-door+door");
    ball->Destroy();
    RunFor(0.1f);
    EXPECT_EQ(door->heard, "+ball-ball+ball-gone");
}

TEST(Bodies, AControllerSlidesAlongAThinWallAndACrateLandsOnTheGround) {
    AddGround();
    AddBlock({-9, 0, 2}, {9, 3, 2.1f});
    const Ref<Node> walker = Spawn(R"("CharacterController": {"center": [0, 1, 0]}, "layer": 8)");
    // One move of 6 metres could step clean over a wall 0.1 thick. It must stop a radius short, at
    // z = 1.5, and still keep the full 3 metres along the wall.
    walker->Get<CharacterController>()->Move({3, 0, 6});
    EXPECT_TRUE(Near(walker->Position(), {3, 0, 1.5f}, 0.02f));

    const Ref<Node> crate =
        Spawn(R"("BoxCollider": {}, "RigidBody": {}, "position": [0, 8, -5], "rotation": [20, 0, 0])");
    RunFor(5);
    // Half an edge above the ground means the tilted crate has come to lie flat on a face.
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
}
