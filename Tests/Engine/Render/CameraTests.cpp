/*
 * Checks the camera's mapping between world and screen, then the rig that holds its node behind an
 * anchor. The first test runs no frames, as the projection follows from the camera's pose, its
 * fields and the screen size. The rig moves its node while frames run, so a change there is
 * followed by RunFrames or RunFor before the position is read.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Screen.h"
#include "Tests/Support/Support.h"

using namespace Engine;
using namespace Testing;

TEST(Camera, ProjectsFromTheBottomLeftWithAVerticalFieldOfView) {
    Screen::SetSize(500, 1000);
    const Ref<Camera> camera = Node::Create()->Add<Camera>();
    camera->Host().SetPosition({1, 2, 3});
    camera->Host().SetAngles({0, 90, 0});
    camera->fieldOfView = 90;

    // The camera looks along +x, so its right is -z. With 90 degrees the view at depth 10 reaches
    // 10 m up and, on a screen half as wide as high, 5 m sideways: z = -2 is 5 m to the right, at
    // pixel 500.
    const struct {
        bool orthographic;
        Vec3 world;
        Vec3 screen;
    } cases[] = {
        {false, {11, 2, 3}, {250, 500, 10}},
        {false, {11, 12, 3}, {250, 1000, 10}},
        {false, {11, -3, -2}, {500, 250, 10}},
        {true, {41, 7, 5.5f}, {0, 1000, 40}},
    };
    for (const auto& [orthographic, world, screen] : cases) {
        camera->orthographic = orthographic;
        EXPECT_TRUE(Near(camera->ToScreen(world), screen, 0.01f));

        const Ray ray = camera->ScreenRay(screen);
        EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, world)), world));

        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(world, 1);
        EXPECT_TRUE(Near({(Vec2(clip) / clip.w + 1.f) * Vec2(250, 500), screen.z}, screen, 0.01f));
    }
    EXPECT_LT(camera->ToScreen({-5, 2, 3}).z, 0);
}

TEST(CameraRig, SwingsBehindItsAnchorKeepsClearOfSceneryAndLetsGoWhenDisabled) {
    const Ref<Node> ground = Node::Create();
    ground->SetPosition({0, -0.5f, 0});
    ground->SetLocalScale({50, 1, 50});
    ground->Add<BoxCollider>();
    const Ref<CameraRig> rig = Node::Create()->Add<CameraRig>();
    Node& node = rig->Host();
    rig->motor.maxDistance = 4;
    rig->anchor = Node::Create();
    rig->anchor->SetPosition({1, 1.5f, 0});

    node.SetAngles({0, 90, 0});
    RunFrames();
    EXPECT_TRUE(Near(node.Position(), {-3, 1.5f, 0}));
    EXPECT_TRUE(Near(node.Forward(), kRight));

    const Ref<Node> wall = Node::Create();
    wall->SetPosition({-1, 1.5f, 0});
    wall->Add<BoxCollider>();
    RunFrames();
    EXPECT_LT(node.Position().x, -2.5f) << "it glides in front of a wall";
    RunFor(1);
    // The wall spans x from -1.5 to -0.5, so the rig has to come past the face nearer to the
    // anchor.
    EXPECT_GT(node.Position().x, -0.5f);
    wall->Destroy();
    RunFor(1);

    // Looking up by 40 degrees at full distance would put the node at y = 1.5 - 4 * sin 40 =
    // -1.07, under the ground's top at 0. It has to come closer along its line of sight.
    node.SetAngles({-40, 0, 0});
    RunFrames();
    EXPECT_GT(node.Position().y, Camera().nearPlane);
    EXPECT_TRUE(Near(Normalized(rig->anchor->Position() - node.Position()), node.Forward()));

    rig->SetEnabled(false);
    node.SetPosition({7, 7, 7});
    RunFrames();
    EXPECT_TRUE(Near(node.Position(), {7, 7, 7}));
}
