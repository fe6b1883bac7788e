/*
 * Checks gun templates and aiming poses against the game's real content. The first test compares
 * each muzzle with the end of its gun's mesh. The second takes the hero through five poses, each
 * behind its matching cover, sweeps the aim and casts rays from camera and muzzle to find anything
 * in the way.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Tests/Source/RunningGame.h"

using namespace Testing;

namespace {

TEST(GunTemplates, TheMuzzleIsAtTheEndOfTheBarrel) {
    OpenGame();
    for (const char* id : {"101", "102", "103", "104", "201", "202", "203", "204", "301", "302", "303", "304",
                           "enemy_burst", "enemy_carbine"}) {
        const Ref<Node> gun = Resources::Spawn(std::string("Guns/") + id);
        // A world position is compared with bounds in the model's own space, which works only
        // while the gun and its first child spawn unmoved and unturned.
        const Bounds& bounds = gun->Child(0)->Get<MeshRenderer>()->model->meshes.at(0).bounds;
        EXPECT_NEAR(gun->Get<QiangData>()->qiangKou->Position().z, bounds.max.z, 0.01f) << id;
    }
}

/// The parameter is a level: the first three have a pistol, a rifle and a sniper rifle.
class AimingHero : public testing::TestWithParam<int> {};

TEST_P(AimingHero, NeitherBodyNorCoverIsInTheLineOfFire) {
    constexpr float kCameraDistance = 4.5f, kTargetDistance = 12;
    constexpr LayerMask kSceneryAndBodies = 1 << 0 | 1 << 9;
    // High above the level, so that its own scenery stays out of the rays.
    const Vec3 inOpenSky(0, 500, 0);
    OpenGame();
    PlayLevel(GetParam());
    playerData& hero = Hero();

    for (int pose = 0; pose < 5; ++pose) {
        const Ref<Node> cover = Resources::Spawn("Props/cover_" + std::to_string(pose) + "_concrete");
        cover->SetPosition(inOpenSky);
        hero.Host().SetPosition(inOpenSky);
        hero.SetPlayerAnimationInfo(pose);
        const PlayerAnimationInfo& aimed = hero.nac->CurrentPose();
        hero.PlayerAnimator(aimed.shootStand);
        hero.nac->Host().SetLocalPosition(aimed.shootStand_offsetPos);
        // The game must run for a moment so that the new clip takes effect before positions are
        // read from the hero.
        RunFor(0.3f);

        // Seven yaws by eight pitches make 56 aims for each pose.
        for (float yaw = -45; yaw <= 45; yaw += 15)
            for (float pitch = -40; pitch <= 30; pitch += 10) {
                // The pose's own twist is added to the body but not to the aim. With a twist of 20
                // and a yaw of 15 the body stands at 35 while the target lies at 15.
                hero.Host().SetAngles({pitch, yaw + aimed.shootStand_offsetEulerAngles.y, 0});
                const Vec3 aim = FromEuler({pitch, yaw, 0}) * kForward;
                const Vec3 target = hero.cameraPoint->Position() + aim * kTargetDistance;
                const auto obstacle = [&](Vec3 from) {
                    const auto hit = Physics::CastRay({from, target - from}, kTargetDistance, kSceneryAndBodies);
                    return hit ? hit->collider->Host().name : "";
                };
                SCOPED_TRACE(testing::Message() << "pose " << pose << ", yaw " << yaw << ", pitch " << pitch);
                EXPECT_EQ(obstacle(hero.cameraPoint->Position() - aim * kCameraDistance), "");
                EXPECT_EQ(obstacle(hero.qiang->qiangKou->Position()), "");
            }
        // Poses 0 and 1 have tall cover and are tested at height 1.6, the others at 0.6. The ray
        // starts 5 in front and is 6 long, so it ends 1 behind the cover's position.
        const Vec3 behindCover = cover->Child(0)->Position() + kUp * (pose < 2 ? 1.6f : 0.6f);
        const auto incoming = Physics::CastRay({behindCover + kForward * 5.0f, -kForward}, 6, kSceneryLayers);
        EXPECT_TRUE(incoming) << "Cover " << pose << " stops no shot from the front.";
        // Removed so that the next pose meets only its own cover.
        cover->Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(EachGun, AimingHero, testing::Values(1, 2, 3));

} // namespace
