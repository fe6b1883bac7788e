/*
 * Kills animated zombies in many poses and places and checks that their bodies fall, come to rest
 * and stay there. Zombie spawns the figure and offers the steps the tests share: Die starts the
 * fall, while Bone and Joints read the resulting pose from the animator in world space. Rays
 * limited to one layer find the body parts. Since the fall runs through tweens and physics, the
 * tests let time pass between Die and their checks.
 */
#include "Engine/Navigation/Agent.h"
#include "Engine/Navigation/WalkableArea.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Ragdoll.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tween.h"
#include "Tests/Support/Scenery.h"
#include "Tests/Support/Support.h"

using namespace Engine;
using namespace Testing;

namespace {

/// The game's own zombie body and clips, without its behaviour.
struct Zombie {
    explicit Zombie(Vec3 position, Ref<Node> parent = nullptr) {
        AddResource("Test/zombie.json", R"({"Agent": {}, "children": [{"base": "Actors/ragdoll"},
            {"Animator": {"model": "Models/zombie_clerk", "clip": "Clips/zombie/walk"}}]})");
        node = Resources::Spawn("Test/zombie", parent);
        node->SetPosition(position);
        // The indices follow the order of the children in the JSON above.
        ragdoll = node->Child(0)->Get<Ragdoll>();
        animator = node->Child(1)->Get<Animator>();
    }

    Vec3 Bone(std::string_view name) const {
        // Bones are taken as relative to the figure's node, which holds because the animator's
        // child has no offset of its own. The name must exist in the model, as the index is used
        // unchecked.
        return node->ToWorld(animator->Bones()[std::size_t(animator->FindBone(name))].position);
    }

    std::vector<Vec3> Joints() const {
        std::vector<Vec3> joints;
        for (const Pose& bone : animator->Bones())
            joints.push_back(node->ToWorld(bone.position));
        return joints;
    }

    // Stops the walk, fades to the dying clip and lets the pin and muscle weights run down to 0
    // together over half a second. The state becomes Dead only when that is over. The callback
    // copies the ragdoll's reference, so it does not depend on this Zombie object.
    void Die() const {
        node->Get<Agent>()->maxSpeed = 0;
        animator->Play(Resources::Load<Clip>("Clips/zombie/die"), 0.2f);
        ragdoll->mappingWeight = 1;
        Tweens::To(ragdoll, &Ragdoll::pinWeight, 0, 0.5f);
        Tweens::To(ragdoll, &Ragdoll::muscleWeight, 0, 0.5f).OnComplete({node, [body = ragdoll] {
                                                                             body->state = Ragdoll::State::Dead;
                                                                         }});
    }

    Ref<Node> node;
    Ref<Ragdoll> ragdoll;
    Ref<Animator> animator;
};

std::string PartHit(const Ray& ray) {
    const auto hit = Physics::CastRay(ray, 100, 1 << 9);
    return hit ? hit->collider->Host().name : "";
}

} // namespace

TEST(Ragdolls, AZombieWalksRoundAnObstacleARayFindsItsHeadAndItComesToRest) {
    AddGround();
    AddBlock({-2, 0, 3}, {2, 2, 4});
    const Ref<Node> level = Node::Create("level");
    level->Add<WalkableArea>()->margin = 10;
    const Zombie zombie({0, 0, 8}, level);
    zombie.node->Get<Agent>()->SetDestination(Vec3(0));

    float farthestAside = 0;
    ASSERT_TRUE(RunUntil([&] {
        farthestAside = std::max(farthestAside, std::abs(zombie.node->Position().x));
        // Checked on each frame of the walk, so the head's collider must keep up with the animated
        // bone.
        EXPECT_EQ(PartHit({zombie.Bone("rig:Head") + kUp * 5.0f, -kUp}), "rig:Head");
        return glm::length(zombie.node->Position()) < 1e-3f; // An agent stops within a millimetre.
    }));
    // The obstacle reaches to x = 2, so the body has to swing out further than that to get by.
    EXPECT_GT(farthestAside, 2.15f);
    EXPECT_FALSE(zombie.ragdoll->IsFalling());

    int impacts = 0;
    zombie.node->FindDescendant("rig:Hips")->Get<RagdollPart>()->onCollision = {level,
                                                                                [&](Ref<Collider>) { ++impacts; }};
    zombie.Die();
    RunFor(0.1f);
    EXPECT_TRUE(zombie.ragdoll->IsFalling());
    ASSERT_TRUE(RunUntil([&] { return !zombie.ragdoll->IsFalling(); }, 3));
    EXPECT_GT(impacts, 0);
    EXPECT_LT(zombie.Bone("rig:Head").y, 0.4f);
    // The ray is fixed here, at the place of rest, so the same ray can show later that the
    // colliders are gone.
    const Ray atTheHips{zombie.Bone("rig:Hips") + kUp, -kUp};
    EXPECT_NE(PartHit(atTheHips), "");

    RunFor(2);
    const std::vector<Vec3> lying = zombie.Joints();
    // Switching off the ragdoll must leave the last pose in the animator: the joints stay exactly
    // equal for five seconds.
    zombie.ragdoll->Host().SetActive(false);
    RunFor(5);
    EXPECT_EQ(zombie.Joints(), lying);
    EXPECT_EQ(PartHit(atTheHips), "");
}

TEST(Ragdolls, FallsFromAnyPoseAndPlaceEndOnTheGround) {
    // A map's ground is a few huge triangles with nothing behind them.
    Model ground;
    ground.meshes = {
        {"ground", {{{-300, 0, -300}}, {{-300, 0, 300}}, {{300, 0, 300}}, {{300, 0, -300}}}, {0, 1, 2, 0, 2, 3}}};
    Node::Create()->Add<MeshCollider>()->model = ground;
    // The low block stands just behind the figure at x = 20, which may end up lying on it. The
    // thin wall carries the figure at x = 40 on its top, 9 metres up.
    AddBlock({19, 0, -2}, {21, 0.85f, -0.35f});
    AddBlock({39, 0, -0.2f}, {41, 9, 0.2f});
    const struct {
        const char* clip;
        Vec3 position;
        float scale = 1;
    } cases[] = {{"walk", {0, 0, 0}}, {"run", {150, 0, 90}}, {"crawl", {0, 0, 0}}, {"swipe", {0, 0, 0}, 1.4f},
                 {"lie", {0, 0, 0}},  {"stand", {20, 0, 0}}, {"jump", {0, 3, 0}},  {"stand", {40, 9, 0}}};
    for (const auto& [clip, position, scale] : cases) {
        SCOPED_TRACE(Concat(clip, " at ", position));
        const Zombie zombie(position);
        zombie.node->SetLocalScale(Vec3(scale));
        zombie.animator->Play(Resources::Load<Clip>(Concat("Clips/zombie/", clip)));
        RunFor(0.6f);
        zombie.Die();
        // Gives the fall time to begin; otherwise the wait below could end at once on a body that
        // is not falling yet.
        RunFor(0.1f);
        EXPECT_TRUE(RunUntil([&] { return !zombie.ragdoll->IsFalling(); }, 4.5f));
        for (const Vec3& joint : zombie.Joints())
            EXPECT_GT(joint.y, -0.03f);
        // Hips may rest higher only where the low block can hold them up. Elsewhere the limit
        // grows with the figure: 0.35 * 1.4 = 0.49 for the large one.
        EXPECT_LT(zombie.Bone("rig:Hips").y, position.x == 20 ? 1.2f : 0.35f * scale);
    }
}

TEST(Ragdolls, InSlowMotionAFallMovesOnEveryFrameAndLookingChangesNothing) {
    AddGround();
    // Both figures start alike in the same place and get the same calls, but only one has its
    // bones read during the fall. Exact equality at the end shows that reading them has no effect
    // and that the two do not push each other.
    const Zombie watched(Vec3(0)), unseen(Vec3(0));
    RunFor(0.3f);
    watched.Die();
    unseen.Die();
    RunFor(0.45f);
    Time::SetScale(0.1f);
    RunFrames();
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 before = watched.Bone("rig:Head");
        RunFrames();
        const float moved = glm::distance(watched.Bone("rig:Head"), before);
        // The lower limit catches frames on which the pose stands still between physics steps, the
        // upper one sudden jumps.
        ASSERT_GT(moved, 1e-4f);
        ASSERT_LT(moved, 0.015f);
    }
    Time::SetScale(1);
    RunFor(3);
    EXPECT_EQ(watched.Joints(), unseen.Joints());
}
